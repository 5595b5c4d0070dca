// The start of an outside value as log lines show it.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Log.h"

namespace enginetest {
namespace {

struct PreviewCase {
    const char* name;
    std::string text;
    std::size_t max;
    std::string shown;
};

class LogPreview : public ::testing::TestWithParam<PreviewCase> {};

TEST_P(LogPreview, ShowsAtMostTheLimitInWholeCharacters) {
    EXPECT_EQ(engine::Log::Preview(GetParam().text, GetParam().max), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, LogPreview,
    ::testing::Values(PreviewCase{"Short", "Kitten", 40, "Kitten"},
                      PreviewCase{"ExactlyTheLimit", "abcd", 4, "abcd"},
                      PreviewCase{"Cut", "abcdef", 4, "abcd..."},
                      // "é" is two bytes: a cut between them would leave half a character in the log.
                      PreviewCase{"CutBeforeASplitCharacter", "abc\xC3\xA9z", 4, "abc..."},
                      PreviewCase{"Empty", "", 4, ""}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace enginetest
