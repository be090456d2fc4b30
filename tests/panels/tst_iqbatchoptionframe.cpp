// The option panel: boxes, switches and the relay of the panels' changes.
#include "iqbatchoptionframe.h"
#include "iqpresetmgr.h"
#include "qtoolboxwidget.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

QToolBoxWidget* box(QWidget* panel, const QString& name)
{
    const auto boxes = panel->findChildren<QToolBoxWidget*>();
    for (QToolBoxWidget* b : boxes) {
        if (b->name == name)
            return b;
    }
    return nullptr;
}

QCheckBox* onOff(QToolBoxWidget* b)
{
    return b->findChild<QCheckBox*>(QStringLiteral("onoffChckButn"));
}

} // namespace

class TestIQBatchOptionFrame : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir root;
    std::unique_ptr<IQPresetMgr> store;

private slots:
    void initTestCase()
    {
        store = std::make_unique<IQPresetMgr>(root.filePath(QStringLiteral("profile")),
                                              QStringLiteral("tst_optionframe"));
        QVERIFY(store->isOpen());
    }

    void cleanupTestCase() { store.reset(); }

    void boxesAfterConstruction()
    {
        IQBatchOptionFrame frame(nullptr, store.get());
        IQConvertSettings settings;
        frame.setSettings(&settings);
        frame.show();
        QVERIFY(QTest::qWaitForWindowExposed(&frame));
        QCOMPARE(frame.width(), 300);
        QVERIFY(!box(&frame, QStringLiteral("preset"))->isVisible());
        QVERIFY(!box(&frame, QStringLiteral("border"))->isVisible());
        for (const char* name : {"rename", "resize", "rotate", "text", "image"}) {
            QToolBoxWidget* b = box(&frame, QLatin1String(name));
            QVERIFY2(b && b->isVisible(), name);
            QVERIFY(onOff(b)->isChecked());
        }
        // The "Options" header: a box without a name and without a switch.
        int headers = 0;
        const auto boxes = frame.findChildren<QToolBoxWidget*>();
        for (QToolBoxWidget* b : boxes)
            headers += b->name.isEmpty() && b->isVisible() ? 1 : 0;
        QCOMPARE(headers, 1);
    }

    void switches_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("input");  // a panel input the switch greys
        QTest::newRow("resize") << "resize" << 2 << "widthEdit";
        QTest::newRow("rename") << "rename" << 4 << "prefixEdit";
        QTest::newRow("rotate") << "rotate" << 24 << "filpHChckBox";
        QTest::newRow("border") << "border" << 64 << "widthSpinBox";
        QTest::newRow("text") << "text" << 128 << "plainTextEdit";
        QTest::newRow("image") << "image" << 256 << "selectButn";
    }

    void switches()
    {
        QFETCH(QString, name);
        QFETCH(int, code);
        QFETCH(QString, input);
        IQBatchOptionFrame frame(nullptr, store.get());
        IQConvertSettings settings;
        frame.setSettings(&settings);
        auto* presets = frame.findChild<QComboBox*>(QStringLiteral("presetComboBox"));
        QCOMPARE(presets->currentIndex(), 1);
        QSignalSpy changed(&frame, &IQBatchOptionFrame::settingsChanged);

        QToolBoxWidget* b = box(&frame, name);
        onOff(b)->click();
        QCOMPARE(changed.count(), 1);
        QCOMPARE(int(changed.at(0).at(0).value<ConvertModule::ModuleType>()), code);
        const bool flag = name == QLatin1String("resize")   ? settings.resizeEnabled
                          : name == QLatin1String("rename") ? settings.renameEnabled
                          : name == QLatin1String("rotate") ? settings.rotateEnabled
                          : name == QLatin1String("border") ? settings.borderEnabled
                          : name == QLatin1String("text")   ? settings.textEnabled
                                                            : settings.stampEnabled;
        QVERIFY(!flag);
        QVERIFY(!b->findChild<QWidget*>(input)->isEnabled());
        QCOMPARE(presets->currentIndex(), 0);
    }

    void oneEditOneSignalThenCustom()
    {
        IQBatchOptionFrame frame(nullptr, store.get());
        IQConvertSettings settings;
        frame.setSettings(&settings);
        auto* presets = frame.findChild<QComboBox*>(QStringLiteral("presetComboBox"));
        QSignalSpy changed(&frame, &IQBatchOptionFrame::settingsChanged);
        QSignalSpy selected(&frame, &IQBatchOptionFrame::settingSelected);

        frame.findChild<QRadioButton*>(QStringLiteral("radioButton_3"))->click();
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.at(0).at(0).value<ConvertModule::ModuleType>(), ConvertModule::Rotate);
        QCOMPARE(settings.rotateMode, 2);
        QCOMPARE(presets->currentIndex(), 0);
        QCOMPARE(selected.count(), 0);

        // The bar's choice is passed on as it is.
        presets->setCurrentIndex(1);
        QCOMPARE(selected.count(), 1);
        QCOMPARE(changed.count(), 1);
    }

    void setSettingsIsSilent()
    {
        IQBatchOptionFrame frame(nullptr, store.get());
        IQConvertSettings settings;
        frame.setSettings(&settings);
        QSignalSpy changed(&frame, &IQBatchOptionFrame::settingsChanged);
        auto* presets = frame.findChild<QComboBox*>(QStringLiteral("presetComboBox"));

        IQConvertSettings other;
        other.textEnabled = false;
        other.text = QStringLiteral("hello");
        other.renamePrefix = QStringLiteral("p");
        other.resizeMode = 2;
        frame.setSettings(&other);
        QCOMPARE(changed.count(), 0);
        QCOMPARE(presets->currentIndex(), 1);
        QVERIFY(!onOff(box(&frame, QStringLiteral("text")))->isChecked());
        QVERIFY(!frame.findChild<QPlainTextEdit*>(QStringLiteral("plainTextEdit"))->isEnabled());
        QCOMPARE(frame.findChild<QLineEdit*>(QStringLiteral("prefixEdit"))->text(), QStringLiteral("p"));

        // Edits now reach the new record.
        frame.findChild<QCheckBox*>(QStringLiteral("filpVChckBox"))->click();
        QVERIFY(other.flipVertical);
        QVERIFY(!settings.flipVertical);
    }
};

QTEST_MAIN(TestIQBatchOptionFrame)
#include "tst_iqbatchoptionframe.moc"
