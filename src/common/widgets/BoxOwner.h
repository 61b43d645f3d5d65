#pragma once

#include <QRect>
#include <QSize>

class QWidget;

// Where the message boxes of both programs belong: the window they are made
// for and their place over it, so that a box opens in the middle of the
// window the user works in and cannot fall behind it. GUI thread only.
namespace BoxOwner {
// The window a box made without a parent belongs to: the active window. A
// box that has just closed can still be the active window until it is
// deleted, and would take a new box with it: the window it belonged to
// takes its place. Null when no window is active.
QWidget* activeWindow();
// A box of that size centred, in screen coordinates, on the owner's window,
// or on the primary screen's work area without an owner.
QRect centredOn(const QWidget* owner, const QSize& size);
} // namespace BoxOwner
