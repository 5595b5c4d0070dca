#pragma once
// The template AI-difficulty component: makes lists of computer opponents for a player's level point.
// One per game; its statics read the live instance.
#include <vector>

#include "data/AILevelData.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Curve.h"

namespace Base {

class AIGameLevel : public engine::Behaviour {
public:
    engine::Curve realTimeCurve;
    float _scaleUp = 0.15f;
    float _scaleDown = 1.0f;
    float _levelPointMin = 0.0f;
    float _levelPointMax = 1.5f;
    AILevelData levelHigh{0, 1, 0.8f, 0, AILevelType::HIGH};
    AILevelData levelMedium{0, 1, 0.5f, 0, AILevelType::MEDIUM};
    AILevelData levelLow{0, 1, 0.2f, 0, AILevelType::LOW};

    static engine::Ref<AIGameLevel> instance;

    // These require a live instance (a null instance throws).
    static float scaleUp();
    static float scaleDown();
    static float levelPointMin();
    static float levelPointMax();
    static void scaleUp(float v);
    static void scaleDown(float v);
    static void levelPointMin(float v);
    static void levelPointMax(float v);

    // High, medium and low point rates, in that order; needs at least three.
    static void SetAILevel(const std::vector<float>& rates);
    static std::vector<AILevelData> GetAIList(float levelPoint, int take = 5);
    static float GetScaleValue(float levelPoint);
    static float GetBosterRate(float levelPoint);
    static float GetScaleValueRealTime(float process, float minValue = 0.9f, float maxValue = 1.1f);

protected:
    void OnCreate() override;

private:
    static float ClampPoint(float p);
};

}  // namespace Base
