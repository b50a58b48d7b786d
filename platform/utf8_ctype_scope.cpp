#include "platform/utf8_ctype_scope.h"

namespace {

locale_t Utf8Ctype() {
    static const locale_t utf8 = newlocale(LC_CTYPE_MASK, "C.UTF-8", static_cast<locale_t>(nullptr));
    return utf8;
}

}  // namespace

Utf8CtypeScope::Utf8CtypeScope() {
    if (locale_t utf8 = Utf8Ctype()) previous_ = uselocale(utf8);
}

Utf8CtypeScope::~Utf8CtypeScope() {
    if (previous_) uselocale(previous_);
}
