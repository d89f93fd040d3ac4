// The body of a form POST as the service's pages expect it: the caller's lines
// ("name=value", CP932 bytes) joined with "&" in their order and otherwise sent
// byte for byte, without percent-encoding. Only the characters that would change
// the form itself are encoded ("&", "+" and "%" anywhere, "=" inside a value),
// so no value can add or alter a field.
#pragma once

#include <QByteArray>
#include <QList>

namespace http {

QByteArray EncodeForm(const QList<QByteArray>& lines);

}  // namespace http
