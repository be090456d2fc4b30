#pragma once

#include <QList>
#include <QPixmap>
#include <QString>
#include <QWidget>

class QLabel;

QT_BEGIN_NAMESPACE
namespace Ui {
class QToolBoxWidget;
}
QT_END_NAMESPACE

// A titled section that folds its body away: a dark header with an arrow, a
// bold title and an optional on/off switch, a one-pixel separator and a body.
class QToolBoxWidget : public QWidget
{
    Q_OBJECT

public:
    explicit QToolBoxWidget(QWidget* parent = nullptr, bool withOnOff = false);
    ~QToolBoxWidget() override;

    void setContent(const QString& title, QWidget* content, bool expanded);
    void setCollapsible(bool collapsible);
    void setOnOffVisible(bool visible);
    void setStatus(int checkState, bool blockSignals);
    void setTitle(const QString& title);
    void addContentWidget(QWidget* widget);
    void setContentEnabled(bool enabled);

    // The owner's identifier for the box, sent with statusChanged.
    QString name;

public slots:
    void property_value_changed();

signals:
    void statusChanged(const QString& name, int status);

private slots:
    void on_closureButn_clicked();
    void on_onoffChckButn_stateChanged(int state);

private:
    void setupHeader();
    QPixmap headerPixmap(const QString& path) const;
    void expand();
    void collapse();
    void updateOnOffToolTip();

    Ui::QToolBoxWidget* ui;
    QLabel* arrowLabel = nullptr;
    QLabel* titleLabel = nullptr;
    bool expanded = false;
    bool collapsible = true;
    bool withOnOff = false;
    QList<QWidget*> contentWidgets;
};
