#pragma once

#include <QDoubleValidator>

// A decimal validator in the validator's locale that lets a number be typed
// digit by digit: a prefix that can still reach the range is Intermediate,
// too many decimals are refused, and editing that ends out of range is fixed
// up to the nearest bound.
class RSDoubleValidator : public QDoubleValidator
{
    Q_OBJECT

public:
    RSDoubleValidator(double bottom, double top, int decimals, QObject* parent = nullptr);

    State validate(QString& input, int& pos) const override;
    void fixup(QString& input) const override;
};
