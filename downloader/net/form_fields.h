// Reading the hidden inputs of the gateway's purchase pages, so their values
// can be posted back as form lines.
#pragma once

#include <QByteArray>

namespace pelmora {

// The value of one form field of an HTML page (CP932 bytes), as the line
// `prefix` + value; empty when the page has no such field or its value is
// empty.
//
// The field's tag is the one around the first occurrence of `marker` (exact
// case, e.g. name="mode"): from the last "<" before it to the first ">"
// after it. Its value follows the first `valueKey` (e.g. value=") in that
// tag. When the key ends in a quote, the value ends at the matching quote (a
// tag without one gives no value); otherwise at the first blank or ">".
QByteArray ExtractInputValue(const QByteArray& page, const QByteArray& marker,
                             const QByteArray& prefix, const QByteArray& valueKey);

}  // namespace pelmora
