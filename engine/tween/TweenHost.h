#pragma once
// What tweens need from the engine around them: reporting an exception a callback threw.
namespace engine::tween_host {

// Logs the exception being handled with the engine's exception prefix.
void ReportException();

}  // namespace engine::tween_host
