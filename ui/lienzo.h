// The window's canvas, made ready before its first paint.
#pragma once

class QWidget;

namespace quelva::vista {

// Gives the top-level `ventana` its backing store at its present size and
// brings all of that memory in at once. The first paint fills every pixel
// of a canvas the size of the screen; touched a page at a time, that is
// thousands of page faults, which a virtual machine makes costly, against
// one request for the lot. Does nothing where the canvas is not an image in
// this process's memory.
void PreparaLienzo(QWidget* ventana);

}  // namespace quelva::vista
