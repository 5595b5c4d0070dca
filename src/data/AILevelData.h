#pragma once
// One computer opponent's strength: its boost and scale, and the point rate of its difficulty band.
namespace Base {

enum class AILevelType { LOW = 0, MEDIUM = 1, HIGH = 2 };

struct AILevelData {
    float boosterRate = 0.0f;
    float scaleValue = 1.0f;
    float pointRate = 0.0f;
    float pointExtra = 0.0f;
    AILevelType type = AILevelType::LOW;
};

}  // namespace Base
