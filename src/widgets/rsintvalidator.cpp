/*
 * validate accepts an optional sign and digits: the input is Acceptable in range, or Intermediate
 * if canReach finds that more digits could land in range; fixup clamps to the range.
 */
#include "widgets/rsintvalidator.h"

#include <QRegularExpression>

namespace {

const QRegularExpression& integerPattern()
{
    static const QRegularExpression re(QStringLiteral("^[+-]?\\d+$"));
    return re;
}

// Whether appending digits to a number of the given sign and magnitude can
// land in [bottom, top].
bool canReach(bool negative, qint64 magnitude, qint64 bottom, qint64 top)
{
    // Each p appends one more digit: magnitude 3 with p = 100 covers 300..399, so range [100, 500]
    // is reachable.
    for (qint64 p = 10; p <= 100000000000LL; p *= 10) {
        const qint64 lo = magnitude * p;
        const qint64 hi = lo + p - 1;
        const qint64 a = negative ? -hi : lo;
        const qint64 b = negative ? -lo : hi;
        if (a <= top && b >= bottom)
            return true;
        // Once the span has passed the range on the far side, longer numbers only move further
        // away.
        if (negative ? b < bottom : a > top)
            break;
    }
    return false;
}

} // namespace

RSIntValidator::RSIntValidator(double bottom, double top, QObject* parent)
    : QIntValidator(int(bottom), int(top), parent)
{
}

QValidator::State RSIntValidator::validate(QString& input, int&) const
{
    if (input.isEmpty())
        return Intermediate;
    if (input == QLatin1String("-") || input == QLatin1String("+"))
        return (input == QLatin1String("+") || bottom() < 0) ? Intermediate : Invalid;
    if (!integerPattern().match(input).hasMatch())
        return Invalid;
    bool ok = false;
    const qint64 n = input.toLongLong(&ok, 10);
    // This fails on values beyond the 64-bit range.
    if (!ok)
        return Invalid;
    if (n >= bottom() && n <= top())
        return Acceptable;
    const bool negative = input.startsWith(QLatin1Char('-'));
    return canReach(negative, negative ? -n : n, bottom(), top()) ? Intermediate : Invalid;
}

void RSIntValidator::fixup(QString& input) const
{
    bool ok = false;
    const qint64 n = input.toLongLong(&ok, 10);
    // Unparseable text becomes bottom; "900" with a top of 500 becomes "500".
    const qint64 fixed = ok ? qBound(qint64(bottom()), n, qint64(top())) : qint64(bottom());
    input = QStringLiteral("%1").arg(fixed, 0, 10);
}
