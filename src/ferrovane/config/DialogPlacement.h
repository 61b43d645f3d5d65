#pragma once

class QWidget;

// Moves a dialog so that its centre lies on the centre of its parent's
// geometry (halves rounded down); a dialog without a parent stays put.
void CentreOnParent(QWidget& dialog);
