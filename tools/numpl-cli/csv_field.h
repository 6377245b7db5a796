// A field of a CSV line: as it is, or quoted when it holds a comma, a quote or a line end.
#pragma once

#include <string>

std::string csvField(const std::string& text);
