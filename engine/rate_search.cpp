#include "engine/calculator.h"

void Calculator::SolveRate() {}
