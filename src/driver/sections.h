#pragma once

#include "core/tokenizer.h"

namespace vek {

struct Options {
    bool overwrite = false;      // a TOPOLOGY section may reload a stored network
    bool overwritedata = false;  // and may change it freely, dropping the data that depends on it
};

// Reads the whole description into the model. True when the model may be written.
bool parse(Input& file, Options options);

}  // namespace vek
