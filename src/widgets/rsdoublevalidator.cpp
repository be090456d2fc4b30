/*
 * validate checks the decimal count, parses in the locale, then tests the range and, failing that,
 * whether more digits could reach it; fixup clamps to the nearest bound or falls back to bottom.
 */
#include "widgets/rsdoublevalidator.h"

#include <cmath>

RSDoubleValidator::RSDoubleValidator(double bottom, double top, int decimals, QObject* parent)
    : QDoubleValidator(bottom, top, decimals, parent)
{
}

QValidator::State RSDoubleValidator::validate(QString& input, int&) const
{
    const QLocale loc = locale();
    const QString minus = loc.negativeSign();
    if (input.isEmpty() || input == minus || input == QLatin1String("-"))
        return Intermediate;

    const QString point = loc.decimalPoint();
    const qsizetype at = input.indexOf(point);
    const int fractionDigits = at < 0 ? 0 : int(input.size() - at - point.size());
    if (fractionDigits > decimals())
        return Invalid;

    bool ok = false;
    const double x = loc.toDouble(input, &ok);
    if (!ok || !std::isfinite(x))
        return Invalid;
    if (x >= bottom() && x <= top())
        return Acceptable;

    // Values the typed prefix can still become by appending digits.
    const bool negative = input.startsWith(minus) || input.startsWith(QLatin1Char('-'));
    const double m = std::fabs(x);
    auto reaches = [&](double lo, double hi) {
        const double a = negative ? -hi : lo;
        const double b = negative ? -lo : hi;
        return a <= top() && b >= bottom();
    };
    if (at >= 0) {
        if (fractionDigits >= decimals())
            return Invalid;
        // After a point, each further digit keeps the value within 10^-k of itself: with range [1,
        // 2], "0.5" spans [0.5, 0.6] and is Invalid.
        return reaches(m, m + std::pow(10.0, -fractionDigits)) ? Intermediate : Invalid;
    }
    const double limit = qMax(std::fabs(bottom()), std::fabs(top()));
    // Tries appending zero, one, two or more digits, and p = 1 always runs. For example, with
    // range [10, 100] and "5", [5, 6] misses, but p = 10 gives [50, 60], so the input is
    // Intermediate.
    for (double p = 1.0; m * p <= limit || p == 1.0; p *= 10.0) {
        // With decimals the next digits may follow a point: [m·p, (m+1)·p).
        const double hi = decimals() > 0 ? (m + 1) * p : (m + 1) * p - 1;
        if (reaches(m * p, hi))
            return Intermediate;
        // With m = 0, m·p never exceeds the limit, so only this bound ends the loop.
        if (p > 1e15)
            break;
    }
    return Invalid;
}

void RSDoubleValidator::fixup(QString& input) const
{
    bool ok = false;
    const double x = locale().toDouble(input, &ok);
    // With range [0, 100] and two decimals, "150" becomes "100.00"; unparseable text becomes
    // bottom.
    const double fixed = ok && std::isfinite(x) ? qBound(bottom(), x, top()) : bottom();
    input = locale().toString(fixed, 'f', decimals());
}
