#pragma once

class QApplication;

// The blue look of every window of the acquisition program: its style sheet,
// compiled into the program (and into the tests that show its windows), and
// its window colour. GUI thread, once the application object exists.
namespace ProgramLook {

// A sheet that does not open leaves the program unstyled; that is no reason
// to stop.
void Apply(QApplication& app);

} // namespace ProgramLook
