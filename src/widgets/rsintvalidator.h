#pragma once

#include <QIntValidator>

// An integer validator that lets a number be typed digit by digit: a prefix
// that can still reach the range is Intermediate, and editing that ends out
// of range is fixed up to the nearest bound.
class RSIntValidator : public QIntValidator
{
    Q_OBJECT

public:
    RSIntValidator(double bottom, double top, QObject* parent = nullptr);

    State validate(QString& input, int& pos) const override;
    void fixup(QString& input) const override;
};
