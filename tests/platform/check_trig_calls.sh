#!/usr/bin/env bash
# The simulation's float trigonometry goes through Trig (src/platform/Math.h), which gives the same
# bits with every C library; a direct call to the library's (or to a GLM helper that calls it) would
# let the browser build drift from native. Lists any such call in the game and the runner; exit 1 if any.
set -euo pipefail
root=$1
cd "$root"
calls='(^|[^A-Za-z0-9_.:>])(std::)?(sin|cos|tan|asin|acos|atan|atan2|sincos)f?[[:space:]]*\('
glm='glm::(angleAxis|slerp|mix|lerp|eulerAngles?|angle|axis|rotate|orientedAngle|pitch|yaw|roll|sin|cos|tan|asin|acos|atan|yawPitchRoll|orientate[0-9]*|eulerAngle[XYZ]+|perspective[A-Za-z_]*)\b'
found=$(grep -rnE "$calls|$glm" src apps/cli --include='*.cpp' --include='*.h' |
        grep -v '^src/platform/Math\.h:' | grep -vE '^[^:]+:[0-9]+:[[:space:]]*//' || true)
if [ -n "$found" ]; then
  echo "float trigonometry outside Trig (use Trig::sin and the rest from platform/Math.h):"
  echo "$found"
  exit 1
fi
echo "no direct trigonometry in src/ and apps/cli/"
