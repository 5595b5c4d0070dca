// `house --headless` with a seed: a first run over a fresh data folder brings the services up in the
// order the game expects, and repeats exactly, whatever the machine's speed or load.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <regex>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr int kFrames = 1500;  // 25 s of the game's time: the start-up scene's age gate with its ad
constexpr const char* kRemoteConfig = R"({"timeToWaitOpenAd": "1.25", "bundleVersion": "7"})";

std::string ReadFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A log line with the date-times it tells ("1/3/2027 4:16:57 PM") blanked: the moment a run started is the
// only thing that may differ between runs.
std::string WithoutDateTimes(const std::string& line) {
    static const std::regex kDateTime(R"(\d{1,2}/\d{1,2}/\d{4} \d{1,2}:\d{2}:\d{2} [AP]M)");
    return std::regex_replace(line, kDateTime, "<date-time>");
}

struct RunOutput {
    std::vector<std::string> log;
    std::string screenshot;
};

class HouseHeadless : public ::testing::Test {
protected:
    void SetUp() override {
        std::random_device rd;
        root_ = fs::temp_directory_path() / ("house-headless-" + std::to_string(rd()) + std::to_string(rd()));
        fs::create_directories(root_);
    }
    void TearDown() override { fs::remove_all(root_); }

    // A first run: the data folder is made afresh, at the same path, holding only remote_config.json.
    RunOutput RunFirstTime() {
        const fs::path data = root_ / "data";
        const fs::path shot = root_ / "shot.png";
        const fs::path err = root_ / "stderr";
        fs::remove_all(data);
        fs::remove(shot);
        fs::create_directories(data);
        std::ofstream(data / "remote_config.json") << kRemoteConfig;
        const std::string command = std::string("'") + HOUSE_EXE + "' --headless --seed 7 --frames " +
                                    std::to_string(kFrames) + " --data '" + data.string() +
                                    "' --screenshot '" + shot.string() + "' >/dev/null 2>'" + err.string() +
                                    "'";
        EXPECT_EQ(std::system(command.c_str()), 0) << command;
        RunOutput run{{}, ReadFile(shot)};
        std::ifstream in(err);
        for (std::string line; std::getline(in, line);) run.log.push_back(WithoutDateTimes(line));
        return run;
    }

    fs::path root_;
};

TEST_F(HouseHeadless, AFirstRunChecksTheDependenciesBeforeItFetchesTheRemoteFile) {
    const RunOutput run = RunFirstTime();
    auto at = [&](const std::string& line) {
        for (size_t i = 0; i < run.log.size(); ++i)
            if (run.log[i].find(line) != std::string::npos)
                return static_cast<int>(i);
        ADD_FAILURE() << "no log line with: " << line;
        return -1;
    };
    EXPECT_LT(at("[Firebase] CheckDependencies: Available"), at("[Firebase] DoFetchRemoteData"));
    EXPECT_GE(at("Remote Status: Success"), 0);
    EXPECT_GE(at("-------> Firebase Remote: timeToWaitOpenAd   1.25"), 0);
    for (const auto& line : run.log) EXPECT_EQ(line.find("[Firebase] NULL"), std::string::npos) << line;
}

TEST_F(HouseHeadless, ASeededRunRepeatsItsLogAndItsScreenshotExactly) {
    const RunOutput first = RunFirstTime();
    const RunOutput second = RunFirstTime();
    ASSERT_FALSE(first.screenshot.empty());
    EXPECT_EQ(first.log, second.log);
    EXPECT_TRUE(first.screenshot == second.screenshot) << "the screenshots differ";
}

}  // namespace
