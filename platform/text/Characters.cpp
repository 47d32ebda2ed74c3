#include "text/Characters.h"

#include <cstdint>
#include <limits>
#include <memory>
#include <stdexcept>
#include <string>

#include <unicode/ubrk.h>
#include <unicode/utext.h>

namespace text {
namespace {

struct IteratorCloser {
    void operator()(UBreakIterator* iterator) const { ubrk_close(iterator); }
};

// The iterator over one text at a time. There is one a thread, as opening one takes longer than going through a name.
class Boundaries {
public:
    explicit Boundaries(std::string_view text) : iterator_(iterator()) {
        if (text.size() > static_cast<std::size_t>(std::numeric_limits<int32_t>::max())) {
            throw std::length_error("a text too long to find its characters in");
        }
        UErrorCode status = U_ZERO_ERROR;
        utext_openUTF8(&text_, text.data(), static_cast<int64_t>(text.size()), &status);
        ubrk_setUText(iterator_, &text_, &status);
        if (U_FAILURE(status)) {
            utext_close(&text_);
            fail(status);
        }
    }

    Boundaries(const Boundaries&) = delete;
    Boundaries& operator=(const Boundaries&) = delete;

    ~Boundaries() {
        // The iterator would otherwise keep a text that is gone.
        UErrorCode status = U_ZERO_ERROR;
        ubrk_setText(iterator_, nullptr, 0, &status);
        utext_close(&text_);
    }

    UBreakIterator* get() const { return iterator_; }

private:
    [[noreturn]] static void fail(UErrorCode status) {
        throw std::runtime_error(std::string("no characters found in a text: ") + u_errorName(status));
    }

    static UBreakIterator* iterator() {
        thread_local const std::unique_ptr<UBreakIterator, IteratorCloser> opened = [] {
            UErrorCode status = U_ZERO_ERROR;
            std::unique_ptr<UBreakIterator, IteratorCloser> made(ubrk_open(UBRK_CHARACTER, "", nullptr, 0, &status));
            if (U_FAILURE(status)) {
                fail(status);
            }
            return made;
        }();
        return opened.get();
    }

    UBreakIterator* iterator_;
    UText text_ = UTEXT_INITIALIZER;
};

}  // namespace

std::vector<std::size_t> characterBoundaries(std::string_view text) {
    const Boundaries boundaries(text);
    std::vector<std::size_t> offsets;
    for (int32_t at = ubrk_first(boundaries.get()); at != UBRK_DONE; at = ubrk_next(boundaries.get())) {
        offsets.push_back(static_cast<std::size_t>(at));
    }
    return offsets;
}

std::size_t lastCharacterStart(std::string_view text) {
    const Boundaries boundaries(text);
    ubrk_last(boundaries.get());
    const int32_t start = ubrk_previous(boundaries.get());
    return start == UBRK_DONE ? 0 : static_cast<std::size_t>(start);
}

std::string_view startWithin(std::string_view text, std::size_t bytes) {
    if (bytes >= text.size()) {
        return text;
    }
    // The iterator moves an offset inside a code point back to the code point's start, so it is asked for the first
    // boundary after the offset, which lies past the code point, and then for the one before.
    const Boundaries boundaries(text);
    ubrk_following(boundaries.get(), static_cast<int32_t>(bytes));
    const int32_t cut = ubrk_previous(boundaries.get());
    return text.substr(0, cut == UBRK_DONE ? 0 : static_cast<std::size_t>(cut));
}

std::string_view endWithin(std::string_view text, std::size_t bytes) {
    if (bytes >= text.size()) {
        return text;
    }
    // The first boundary after the byte before the start is the first at or after the start, wherever the iterator
    // moves that byte to.
    const Boundaries boundaries(text);
    const int32_t cut = ubrk_following(boundaries.get(), static_cast<int32_t>(text.size() - bytes - 1));
    return text.substr(cut == UBRK_DONE ? text.size() : static_cast<std::size_t>(cut));
}

}  // namespace text
