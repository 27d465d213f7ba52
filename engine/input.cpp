#include "engine/calculator.h"

std::int32_t Calculator::ParseTermRange(const std::string&, Felter&) { return 0; }
bool Calculator::CheckLimits() { return false; }
void Calculator::AcceptInput() {}
void Calculator::UpdateReadiness() {}
void Calculator::RememberTargetValue() {}
