/*
 * Turns a tween's progress into its eased value by looking up a Qt easing curve at the position of
 * the `Ease` value.
 */
#include <QEasingCurve>
#include <array>

#include "platform/engine/tween.h"

float Eased(Ease ease, float progress) {
  using Curve = QEasingCurve;
  // In the order of `Ease`.
  static const std::array<Curve, 16> kCurves = {
      Curve::Linear,     Curve::InQuad,    Curve::OutQuad,    Curve::InOutQuad,    Curve::InCubic, Curve::OutCubic,
      Curve::InOutCubic, Curve::InCirc,    Curve::OutCirc,    Curve::InOutCirc,    Curve::InBack,  Curve::OutBack,
      Curve::InOutBack,  Curve::InElastic, Curve::OutElastic, Curve::InOutElastic,
  };
  // Back and Elastic curves pass outside 0 to 1 on the way; `at` throws for a value beyond the
  // table.
  return static_cast<float>(kCurves.at(static_cast<size_t>(ease)).valueForProgress(progress));
}
