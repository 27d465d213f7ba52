/*
 * These form actions change no state, and EnterInField answers false for every field.
 */
#include "engine/calculator.h"

bool Calculator::EnterInField(std::int32_t) { return false; }
void Calculator::ExitField(std::int32_t) {}
void Calculator::SolveFromFields() {}
void Calculator::ChooseTarget(std::int32_t) {}
void Calculator::ClearForm() {}
void Calculator::ShowWholeTable() {}
