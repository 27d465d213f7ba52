/*
 * Gives two Calculator methods empty bodies; calling them changes nothing.
 */
#include "engine/calculator.h"

void Calculator::BuildScheduleTable() {}
void Calculator::LookUpRow(const std::string&) {}
