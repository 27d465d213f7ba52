/*
 * Both readers ignore their text and return the pair 0, 1.
 */
#include "engine/readers.h"

RealReading ParseReal(const std::string&) { return {0, 1}; }
IntReading ParseInteger(const std::string&) { return {0, 1}; }
