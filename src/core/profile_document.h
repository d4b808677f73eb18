#pragma once
// The profile document: the text form of Save_json kept by the save store. Pretty-printed JSON in
// UTF-8, every field in declaration order, every array at its full length.
//
// Reading starts from a fresh record; each key present replaces its field, missing keys keep the
// default, unknown keys are ignored. A value of the wrong kind keeps the default; a short array is
// padded with defaults (code indexes the arrays at their full length); and values the game indexes
// with are mended (see profile_repair.h). Each such mend writes one log line.
#include <string>
#include <string_view>

#include "core/save_json.h"

// The key of `chest_chance`: its tenth character is the Cyrillic small letter es (U+0441).
inline constexpr const char* chest_chance_key =
    "chest_chan\xD1\x81"
    "e";

// The document of the record.
std::string profile_document_text(const Save_json& save);

// Reads a document into `out`. False when the text is not a JSON object at all; `out` is then
// left as it was.
bool read_profile_document(std::string_view text, Save_json& out);
