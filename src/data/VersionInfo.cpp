/*
 * Fills the version label and counts clicks on it. OnCreate finds the components and subscribes to
 * the data hub, and the label is then written at start and again on each load notice.
 */
#include "data/VersionInfo.h"

#include "data/DataManager.h"
#include "data/DebugMode.h"
#include "engine/core/Application.h"
#include "engine/core/Delegate.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

namespace Base {

void VersionInfo::text(const std::string& value) {
    if (!version) {
        version = sceneObject().GetComponent<engine::ui::Text>();
    }
    if (version) {
        version->SetText(value);
    }
}

void VersionInfo::OnCreate() {
    if (!version) {
        version = sceneObject().GetComponent<engine::ui::Text>();
    }
    if (!button) {
        button = sceneObject().GetComponent<engine::ui::Button>();
    }
    if (button) {
        button->onClick.AddListener(engine::Bind(this, &VersionInfo::OnClick));
    }
    // Never unsubscribed: a raise after the label is gone is skipped with its dead owner.
    DataManager::SubscribeOnLoaded(engine::Bind(this, &VersionInfo::UpdateVersionInfo));
}

void VersionInfo::OnStart() {
    UpdateVersionInfo();
}

// Without a text component this does nothing. Application version 1.2 with bundle version 34 reads
// "VERSION 1.2 [34]".
void VersionInfo::UpdateVersionInfo() {
    if (version) {
        version->SetText("VERSION " + engine::application().version + " [" +
                         std::to_string(DataManager::BundleVersion()) + "]");
    }
}

// The count is kept by DebugMode rather than this object, so it does not start over with a new
// label.
void VersionInfo::OnClick() {
    DebugMode::Count(DebugMode::Count() + 1);
    engine::Log::Info("VersionInfo " + std::to_string(DebugMode::Count()) + " click");
}

}  // namespace Base
