// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/pictures/MoonRenderer.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace noctarion {
namespace pictures {

namespace {

constexpr double degree = std::numbers::pi / 180.0;
constexpr float albedoContrast = 1.25f;   // exponent on the albedo, relative to a mid grey
constexpr double terminatorRelief = 0.03; // how far rims and floors move the terminator (cosine units)
constexpr double lowSunContrast = 1.2;    // relief contrast gained as the Sun sinks to the horizon

// Limb-darkening weight of the lunar-Lambert function as a function of phase angle (degrees), after
// McEwen, "Photometric functions for photoclinometry and other applications", Icarus 92 (1991).
double lunarLambertWeight(double phaseDegrees) {
    const double a = phaseDegrees;
    const double weight = 1.0 - 0.019 * a + 2.42e-4 * a * a - 1.46e-6 * a * a * a;
    return std::clamp(weight, 0.0, 1.0);
}

struct PixelLight {
    LinearColour lit;    // sunlit radiance, summed over the samples
    LinearColour albedo; // albedo of the disc samples, summed (for earthshine)
    float coverage = 0;  // share of the pixel inside the disc
};

QImage reduced(const QImage &map, int width) {
    if (map.width() <= width)
        return map;
    return map.scaled(width, width / 2, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

} // namespace

MoonSurface::MoonSurface(const QImage &albedoMap)
    : albedo_(albedoMap, -180.0), fine_(reduced(albedoMap, 1024), -180.0),
      smooth_(reduced(albedoMap, 128), -180.0) {}

double MoonSurface::detail(double longitude, double latitude) const {
    const LinearColour fine = fine_.sample(longitude, latitude);
    const LinearColour broad = smooth_.sample(longitude, latitude);
    const double g = std::max(1e-4f, broad.g);
    return std::clamp(fine.g / g - 1.0, -0.8, 0.8);
}

double phaseAngleForLitShare(double share) {
    return std::acos(std::clamp(2.0 * share - 1.0, -1.0, 1.0));
}

QImage renderMoon(const MoonSurface &surface, const MoonView &view) {
    const EquirectangularMap &albedo = surface.albedo();
    const double sideSign = view.side == LitSide::Left ? -1.0 : 1.0;
    const double sunX = sideSign * std::sin(view.phaseAngle);
    const double sunZ = std::cos(view.phaseAngle);
    const double lambertWeight = lunarLambertWeight(view.phaseAngle / degree);
    const int n = view.samplesPerAxis;
    const float sampleShare = 1.0f / static_cast<float>(n * n);

    std::vector<PixelLight> pixels(static_cast<size_t>(view.width) * view.height);
    std::vector<float> litLevels;
    for (int py = 0; py < view.height; ++py) {
        for (int px = 0; px < view.width; ++px) {
            PixelLight &pixel = pixels[static_cast<size_t>(py) * view.width + px];
            // Skip pixels wholly outside the disc.
            const double dx = std::max({0.0, view.centreX - (px + 1), px - view.centreX});
            const double dy = std::max({0.0, view.centreY - (py + 1), py - view.centreY});
            if (dx * dx + dy * dy > view.radius * view.radius)
                continue;
            for (int sy = 0; sy < n; ++sy) {
                for (int sx = 0; sx < n; ++sx) {
                    const double u = (px + (sx + 0.5) / n - view.centreX) / view.radius;
                    const double v = (view.centreY - (py + (sy + 0.5) / n)) / view.radius;
                    const double rr = u * u + v * v;
                    if (rr >= 1.0)
                        continue;
                    const double z = std::sqrt(1.0 - rr); // cosine of emission, mu
                    const double latitude = std::asin(v) / degree;
                    const double longitude = std::atan2(u, z) / degree;
                    LinearColour a = albedo.sample(longitude, latitude);
                    // A little more contrast between maria and highlands than the map carries.
                    const float lift = std::pow(std::max(a.g, 1e-5f) / 0.25f, albedoContrast - 1.0f);
                    a = {a.r * lift, a.g * lift, a.b * lift};
                    pixel.coverage += sampleShare;
                    pixel.albedo.r += a.r * sampleShare;
                    pixel.albedo.g += a.g * sampleShare;
                    pixel.albedo.b += a.b * sampleShare;
                    double mu0 = u * sunX + z * sunZ; // cosine of incidence
                    if (mu0 < 0.3) {
                        // Along the terminator the relief decides: rims catch the light early, floors
                        // stay in shadow, and low sunlight deepens every contrast.
                        const double d = surface.detail(longitude, latitude);
                        // (foreshortened to nothing at the limb, where the relief is seen edge-on)
                        const double nearness =
                            (1.0 - std::clamp(mu0 / 0.3, 0.0, 1.0)) * std::clamp(z / 0.1, 0.0, 1.0);
                        mu0 += terminatorRelief * d * nearness;
                        if (mu0 <= 0)
                            continue;
                        mu0 *= std::max(0.0, 1.0 + lowSunContrast * d * nearness);
                    }
                    if (mu0 <= 0)
                        continue;
                    // lunar-Lambert: a Lommel-Seeliger part and a Lambert part
                    const double shade = 2.0 * lambertWeight * mu0 / (mu0 + z) + (1.0 - lambertWeight) * mu0;
                    const float s = static_cast<float>(shade) * sampleShare;
                    pixel.lit.r += a.r * s;
                    pixel.lit.g += a.g * s;
                    pixel.lit.b += a.b * s;
                }
            }
            if (pixel.coverage > 0.999f && pixel.lit.g > 0)
                litLevels.push_back(pixel.lit.g);
        }
    }

    // Exposure as a photographer sets it: the brightest lit ground (99.5th percentile) at a fixed level.
    float exposure = 1.0f;
    float meanAlbedo = 0.0f;
    if (!litLevels.empty()) {
        const size_t rank = static_cast<size_t>(0.995 * static_cast<double>(litLevels.size() - 1));
        std::nth_element(litLevels.begin(), litLevels.begin() + static_cast<long>(rank), litLevels.end());
        exposure = 0.78f / litLevels[rank];
    }
    {
        double sum = 0;
        int count = 0;
        for (const PixelLight &p : pixels)
            if (p.coverage > 0.999f) {
                sum += p.albedo.g;
                ++count;
            }
        meanAlbedo = count > 0 ? static_cast<float>(sum / count) : 1.0f;
    }
    const float earthshineScale = static_cast<float>(view.earthshine) / meanAlbedo;

    QImage image(view.width, view.height, view.transparent ? QImage::Format_ARGB32 : QImage::Format_RGB888);
    image.fill(view.transparent ? Qt::transparent : Qt::black);
    for (int py = 0; py < view.height; ++py) {
        for (int px = 0; px < view.width; ++px) {
            const PixelLight &p = pixels[static_cast<size_t>(py) * view.width + px];
            if (p.coverage <= 0)
                continue;
            // Radiance of the whole pixel (sky counted black), or of its disc part when the sky is
            // transparent and the coverage becomes the alpha.
            const float divisor = view.transparent ? p.coverage : 1.0f;
            auto channel = [&](float lit, float a) {
                const float value = (lit * exposure + a * earthshineScale) / divisor;
                // A soft shoulder keeps the brightest highlands from clipping.
                const float shoulder = value < 0.8f ? value : 0.8f + 0.2f * std::tanh((value - 0.8f) / 0.2f);
                return srgb8FromLinear(shoulder);
            };
            const int r = channel(p.lit.r, p.albedo.r);
            const int g = channel(p.lit.g, p.albedo.g);
            const int b = channel(p.lit.b, p.albedo.b);
            if (view.transparent)
                image.setPixel(
                    px, py,
                    qRgba(r, g, b, std::clamp(static_cast<int>(std::lround(p.coverage * 255)), 0, 255)));
            else
                image.setPixel(px, py, qRgb(r, g, b));
        }
    }
    return image;
}

} // namespace pictures

} // namespace noctarion
