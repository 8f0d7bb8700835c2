/*
 * Gives the class's one virtual function, its destructor, a single home.
 */
#include "videocontrolosd.h"

VideoControlOSD::~VideoControlOSD() = default;
