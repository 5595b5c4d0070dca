/*
 * Turns a player's level point into a mix of high, medium and low opponents, using the tuning
 * values of the one live component. The point is clamped to the configured limits before it
 * becomes a booster rate or a scale, but the choice of band uses it unclamped. OnCreate must have
 * run before the accessors are used.
 */
#include "data/AIGameLevel.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/math/Mathf.h"

namespace Base {

engine::Ref<AIGameLevel> AIGameLevel::instance;

void AIGameLevel::OnCreate() {
    instance = engine::Ref<AIGameLevel>(this);
    engine::DontDestroyOnLoad(sceneObject());
}

float AIGameLevel::scaleUp() {
    return instance->_scaleUp;
}
float AIGameLevel::scaleDown() {
    return instance->_scaleDown;
}
float AIGameLevel::levelPointMin() {
    return instance->_levelPointMin;
}
float AIGameLevel::levelPointMax() {
    return instance->_levelPointMax;
}
void AIGameLevel::scaleUp(float v) {
    instance->_scaleUp = v;
}
void AIGameLevel::scaleDown(float v) {
    instance->_scaleDown = v;
}
void AIGameLevel::levelPointMin(float v) {
    instance->_levelPointMin = v;
}
void AIGameLevel::levelPointMax(float v) {
    instance->_levelPointMax = v;
}

float AIGameLevel::ClampPoint(float p) {
    return engine::Mathf::Clamp(p, levelPointMin(), levelPointMax());
}

// A list that is too short is ignored as a whole, leaving the present rates in place.
void AIGameLevel::SetAILevel(const std::vector<float>& rates) {
    if (!instance || rates.size() < 3)
        return;
    instance->levelHigh.pointRate = rates[0];
    instance->levelMedium.pointRate = rates[1];
    instance->levelLow.pointRate = rates[2];
}

float AIGameLevel::GetBosterRate(float p) {
    const float c = ClampPoint(p);
    // With the default scales a point of 1 gives 0.15 + 1 = 1.15.
    return scaleUp() * c + scaleDown() * c;
}

float AIGameLevel::GetScaleValue(float p) {
    // With the defaults a point of 0 gives 0.1 + (1 - 0.15) = 0.95, and a point of 1 gives 1.1.
    return scaleDown() * 0.1f + (1.0f - scaleUp() * (scaleDown() - ClampPoint(p)));
}

float AIGameLevel::GetScaleValueRealTime(float process, float minValue, float maxValue) {
    if (!instance)
        return 1.0f;
    return engine::Mathf::Clamp(instance->realTimeCurve.Evaluate(process), minValue, maxValue);
}

std::vector<AILevelData> AIGameLevel::GetAIList(float p, int take) {
    std::vector<AILevelData> list;
    if (!instance)
        return list;
    const AIGameLevel& self = *instance;
    int highs = 0, mediums = 0;
    while (static_cast<int>(list.size()) < take) {
        // The rounded ratio, held between 1 and 2, caps the high opponents; mediums then fill in
        // until they reach half of take. With default rates, point 1 and take 5, the ratio 1.25
        // rounds to 1, so the list is one high, three mediums (0, 1 and 2 are below 2.5) and one
        // low.
        const int b = engine::Mathf::RoundToInt(p / self.levelHigh.pointRate);
        const AILevelData* base = &self.levelLow;
        if (p >= self.levelHigh.pointRate && engine::Mathf::Clamp(b, 1, 2) > highs) {
            base = &self.levelHigh;
            ++highs;
        } else if (p >= self.levelMedium.pointRate &&
                   static_cast<float>(take) * 0.5f > static_cast<float>(mediums)) {
            base = &self.levelMedium;
            ++mediums;
        }
        AILevelData entry;
        entry.type = base->type;
        // The band's extra shifts the point before clamping, so it has no effect beyond the
        // limits.
        entry.boosterRate = GetBosterRate(base->pointExtra + p);
        entry.scaleValue = GetScaleValue(base->pointExtra + p);
        list.push_back(entry);
    }
    return list;
}

}  // namespace Base
