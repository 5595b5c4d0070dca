// The mixer pulled from a device's thread while the main thread steps the World and hands it new
// voices every frame (run under ThreadSanitizer too).
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/testing/TestWorld.h"

namespace engine {
namespace {

class AudioThreadTest : public testing::TestWorld {};

TEST_F(AudioThreadTest, ADeviceThreadPullsWhileFramesHandOver) {
    auto make = [](int rate, float length) {
        return ClipSamples(static_cast<std::size_t>(length * rate), 0.25f);
    };
    auto clip = std::make_shared<AudioClip>("tone", 0.3f, make);
    AudioSource& a = Make("a").AddComponent<AudioSource>();
    AudioSource& b = Make("b").AddComponent<AudioSource>();
    a.SetClip(clip);
    a.SetLoop(true);
    a.Play();

    std::shared_ptr<AudioMixer> mixer = world().Service<AudioSystem>().mixer();
    mixer->SetPulledByDevice(true);
    std::atomic<bool> stop = false;
    std::atomic<int> pulls = 0;
    std::atomic<int> loudBlocks = 0;
    std::thread device([&] {
        std::vector<float> block(256);
        while (!stop) {
            mixer->Render(block.data(), block.size());
            if (block.back() > 0.1f)
                ++loudBlocks;
            ++pulls;
            std::this_thread::yield();
        }
    });
    // After each frame the device must pull what that frame handed over: two more pulls, since one may
    // have begun before the hand-over. Bounded, so a stalled device fails instead of hanging.
    auto pulledAfterFrame = [&pulls] {
        const int target = pulls.load() + 2;
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (pulls.load() < target && std::chrono::steady_clock::now() < deadline)
            std::this_thread::yield();
        return pulls.load() >= target;
    };
    bool devicePulled = true;
    for (int i = 0; i < 200 && devicePulled; ++i) {
        if (i % 7 == 0)
            b.PlayOneShot(clip, 0.5f);
        a.SetVolume(static_cast<float>(i % 10) / 10.0f);
        RunFrame();
        EXPECT_TRUE(world().Service<AudioSystem>().lastMix().empty());  // the device mixes, not the frame
        devicePulled = pulledAfterFrame();
    }
    stop = true;
    device.join();
    mixer->SetPulledByDevice(false);
    EXPECT_TRUE(devicePulled) << "the device thread stopped pulling";
    EXPECT_GT(loudBlocks.load(), 0);
}

}  // namespace
}  // namespace engine
