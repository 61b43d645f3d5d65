#pragma once

// Keeps a program's memory to what it uses: large buffers are given back to
// the system when they are freed, and no GL driver is loaded for windows that
// are painted without OpenGL. Called once, before the application object
// and the first large allocation.
class ProcessFootprint
{
public:
    static void install();
};
