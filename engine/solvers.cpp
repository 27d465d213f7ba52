/*
 * Gives four Calculator methods empty bodies; calling them computes nothing.
 */
#include "engine/calculator.h"

void Calculator::Solve() {}
void Calculator::SolvePrincipal() {}
void Calculator::SolvePayment() {}
void Calculator::SolveCount() {}
