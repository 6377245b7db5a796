/*
 * Quotes a field only when it has to, doubling the quotes inside: a"b becomes "a""b".
 */
#include "tools/numpl-cli/csv_field.h"

std::string csvField(const std::string& text)
{
    if (text.find_first_of(",\"\r\n") == std::string::npos)
        return text;
    std::string quoted = "\"";
    for (char c : text) {
        if (c == '"')
            quoted += '"';
        quoted += c;
    }
    return quoted + "\"";
}
