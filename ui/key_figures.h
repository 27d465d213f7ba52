// Key figures told to a screen reader after a computation.
#pragma once

#include <QString>
#include <vector>

#include "engine/offer/offer_texts.h"

// The figures as one utterance of sentences, each "label: value unit." (the
// notice says them in the spoken form).
QString FiguresToTell(const std::vector<offer::LabelValue>& figures);
