#pragma once

#include <QPointF>

#include <complex>
#include <optional>
#include <vector>

// A similarity transform of the plane: a shift, a rotation and one scale,
// z -> a z + b with complex a = scale * e^(i angle).
struct Similarity {
    std::complex<double> a{1, 0};
    std::complex<double> b{0, 0};

    QPointF map(QPointF p) const;
    double scale() const { return std::abs(a); }
    // Rotation in radians; positive turns x towards y.
    double angle() const { return std::arg(a); }

    static Similarity of(double scale, double angle, QPointF shift);
};

// The least-squares similarity taking `from[i]` to `to[i]`; none for fewer
// than two pairs or when all `from` points coincide.
std::optional<Similarity> FitSimilarity(const std::vector<QPointF>& from, const std::vector<QPointF>& to);
