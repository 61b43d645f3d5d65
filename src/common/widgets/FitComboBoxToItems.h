#pragma once

class QComboBox;

// Makes a combo box at least as wide as its widest item (the widest line of
// an item over several lines) needs to read whole in the closed box,
// measured in the box's own font and style (its frame, padding and drop-down
// button included). Call it once the items are in; the box may still grow
// with its layout. GUI thread.
void FitComboBoxToItems(QComboBox* combo);
