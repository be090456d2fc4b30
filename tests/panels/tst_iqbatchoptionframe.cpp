// The option panel: boxes, switches and the relay of the panels' changes.
#include "iqbatchoptionframe.h"
#include "iqpresetmgr.h"
#include "qcolorwidget.h"
#include "qtoolboxwidget.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTranslator>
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

bool insideColorWidget(QWidget* widget)
{
    for (QWidget* w = widget; w; w = w->parentWidget()) {
        if (qobject_cast<QColorWidget*>(w))
            return true;
    }
    return false;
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

    void noLabelIsCut_data()
    {
        QTest::addColumn<QString>("language");
        for (const char* code : {"ae", "cn", "da", "de", "du", "en", "fr", "gr", "it", "jp", "no",
                                 "pr", "ru", "sp", "sw", "tk"})
            QTest::newRow(code) << QString::fromLatin1(code);
    }

    void noLabelIsCut()
    {
        QFETCH(QString, language);
        QTranslator translator;
        QVERIFY(translator.load(QStringLiteral(":/qm/language_") + language));
        QCoreApplication::installTranslator(&translator);
        QFile sheet(QStringLiteral(":/qss/psblack.css"));
        QVERIFY(sheet.open(QIODevice::ReadOnly));
        qApp->setStyleSheet(QString::fromUtf8(sheet.readAll()));

        IQBatchOptionFrame frame(nullptr, store.get());
        IQConvertSettings settings;
        settings.textPosition = 7;
        settings.stampPosition = 7;
        frame.setSettings(&settings);
        frame.resize(300, 2400);
        frame.show();
        QVERIFY(QTest::qWaitForWindowExposed(&frame));
        const auto labels = frame.findChildren<QLabel*>();
        int checked = 0;
        for (QLabel* label : labels) {
            // The colour widget lays out its own labels.
            if (!label->isVisible() || label->text().isEmpty() || insideColorWidget(label))
                continue;
            // A wrapping label may take more lines, as long as they all show.
            if (label->wordWrap()) {
                QVERIFY2(label->height() >= label->heightForWidth(label->width()),
                         qPrintable(label->text()));
            } else {
                const int needed = label->fontMetrics().horizontalAdvance(label->text());
                QVERIFY2(label->contentsRect().width() >= needed, qPrintable(label->text()));
            }
            ++checked;
        }
        QVERIFY(checked > 20);
        qApp->setStyleSheet(QString());
        QCoreApplication::removeTranslator(&translator);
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
