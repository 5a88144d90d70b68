#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "framework/PropertyStream.h"
#include "framework/Runtime.h"
#include "framework/testing/PropertyRecorder.h"
#include "framework/testing/TestSupport.h"
#include "tests/StreamTargetWindow.h"

// Every input must be either applied whole, and then be exactly the stream its
// entries write, or rejected with an error that names a property of the input and
// an offset inside it, with nothing applied. It is applied to an object that records
// it and to a real window with the shared menu bar and to each of its controls, one
// of each class, where no error may escape: after their tables are applied again they
// must read and show exactly what they did at first. Anything else aborts, so that
// libFuzzer keeps the input.

namespace {

struct Rejection {
    std::string property;
    std::size_t offset;
    bool operator==(Rejection const&) const = default;
};

[[noreturn]] void Fail(char const* what, std::optional<Rejection> const& rejection = std::nullopt)
{
    if (rejection)
        std::fprintf(stderr, "property stream fuzzer: %s (property \"%s\", offset %zu)\n", what,
            rejection->property.c_str(), rejection->offset);
    else
        std::fprintf(stderr, "property stream fuzzer: %s\n", what);
    std::abort();
}

void Check(bool holds, char const* what, std::optional<Rejection> const& rejection = std::nullopt)
{
    if (!holds)
        Fail(what, rejection);
}

// A rejection must point at the input: the offset inside it, and a named property
// spelled there in letters at or before the offset.
void CheckRejection(std::span<std::uint8_t const> stream, Rejection const& rejection)
{
    Check(rejection.offset <= stream.size(), "the offset lies past the end of the stream", rejection);
    auto const& name = rejection.property;
    if (name.empty())
        return;
    Check(std::all_of(name.begin(), name.end(),
              [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }),
        "the named property is no name of letters", rejection);
    Check(name.size() <= stream.size(), "the named property is longer than the stream", rejection);
    bool spelled = false;
    for (std::size_t at = 0; !spelled && at <= rejection.offset && at + name.size() <= stream.size(); ++at)
        spelled = std::memcmp(stream.data() + at, name.data(), name.size()) == 0;
    Check(spelled, "the named property does not stand in the stream at or before the offset", rejection);
}

// The real objects, made once on the toolkit's offscreen platform and kept for the
// life of the process, since making a window for each input would cost most of the
// fuzzer's speed.
StreamTargetWindow* s_window = nullptr;
std::string s_initial;

void ApplyToRealObjects(std::span<std::uint8_t const> stream, std::optional<Rejection> const& read_rejection)
{
    for (auto const target : StreamTargetWindow::Targets) {
        std::optional<Rejection> rejection;
        try {
            SetProperties(s_window->Target(target), stream);
        } catch (PropertyStreamError const& error) {
            rejection = Rejection { error.Property(), error.Offset() };
        } catch (std::exception const& error) {
            std::fprintf(stderr, "property stream fuzzer: %.*s raised: %s\n", static_cast<int>(target.size()), target.data(), error.what());
            std::abort();
        }
        Check(rejection == read_rejection, "a real object takes the stream otherwise than reading it", rejection ? rejection : read_rejection);
        // Paint is raised as when the surface is new: the canvas draws at whatever size
        // the stream left.
        if (target == "Graph")
            Testing::RaisePaint(s_window->Find<Canvas>("Graph"));
        s_window->Restore(target);
    }
    if (s_window->Describe() != s_initial) {
        std::fprintf(stderr, "property stream fuzzer: the tables do not bring the real objects back:\n%s\ninstead of\n%s",
            s_window->Describe().c_str(), s_initial.c_str());
        std::abort();
    }
    // The toolkit lays out and paints what the tables restored.
    Testing::ProcessEvents();
}

}

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    Testing::UseOwnOffscreenPlatform();
    RuntimeInit();
    auto window = RuntimeNewObject<StreamTargetWindow>();
    window->Constructor();
    Testing::ProcessEvents();
    // The framework keeps an open window alive.
    s_window = window.get();
    s_initial = s_window->Describe();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(std::uint8_t const* data, std::size_t size)
{
    // An exactly sized heap buffer of its own, so that AddressSanitizer reports any
    // read past the stream's end.
    auto buffer = std::make_unique_for_overwrite<std::uint8_t[]>(size);
    if (size > 0)
        std::memcpy(buffer.get(), data, size);
    std::span<std::uint8_t const> const stream(buffer.get(), size);

    std::optional<std::vector<PropertyEntry>> entries;
    std::optional<Rejection> read_rejection;
    try {
        entries = ReadPropertyStream(stream);
    } catch (PropertyStreamError const& error) {
        read_rejection = Rejection { error.Property(), error.Offset() };
    }

    Testing::PropertyRecorder target;
    std::optional<Rejection> apply_rejection;
    try {
        SetProperties(target, stream);
    } catch (PropertyStreamError const& error) {
        apply_rejection = Rejection { error.Property(), error.Offset() };
    }

    ApplyToRealObjects(stream, read_rejection);

    if (read_rejection) {
        Check(apply_rejection == read_rejection, "applying rejects otherwise than reading", read_rejection);
        Check(target.applied.empty(), "a rejected stream was applied in part", read_rejection);
        CheckRejection(stream, *read_rejection);
        return 0;
    }

    Check(!apply_rejection, "applying rejects a stream that reads", apply_rejection);
    Check(target.applied == *entries, "the applied entries differ from the read ones");
    try {
        auto const rewritten = WritePropertyStream(*entries);
        Check(std::equal(rewritten.begin(), rewritten.end(), stream.begin(), stream.end()),
            "the read entries write another stream");
    } catch (PropertyStreamError const& error) {
        Fail("the read entries cannot be written", Rejection { error.Property(), error.Offset() });
    }
    return 0;
}
