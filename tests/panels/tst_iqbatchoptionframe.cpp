// The option panel: boxes, switches and the relay of the panels' changes.
#include "panels/iqbatchoptionframe.h"
#include "panels/iqpresetmgr.h"
#include "widgets/qcolorwidget.h"
#include "widgets/qtoolboxwidget.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFontComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSlider>
#include <QSpinBox>
#include <QStyle>
#include <QStyleFactory>
#include <QStyleOptionComboBox>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

#include <memory>

namespace {

// Finds the tool box whose name field matches; returns nullptr when none does, so callers that
// dereference the result need that box to exist.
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
    // A box's on/off switch, found by its object name.
    return b->findChild<QCheckBox*>(QStringLiteral("onoffChckButn"));
}

// What keeps a shown widget from being read whole: a text wider than the
// widget (a wrapping label may take more lines, as long as they all show), or
// a part of it outside the panel or outside a widget around it.
QString cutOff(QWidget* widget, QWidget* panel)
{
    QString text;
    bool whole = true;
    if (auto* label = qobject_cast<QLabel*>(widget)) {
        text = label->text();
        // A wrapping label is whole when it is at least as tall as its text needs at its current
        // width; a single-line label is whole when its contents area is as wide as the text.
        if (label->wordWrap())
            whole = label->height() >= label->heightForWidth(label->width());
        else
            whole = label->contentsRect().width() >= label->fontMetrics().horizontalAdvance(text);
    } else if (auto* check = qobject_cast<QCheckBox*>(widget)) {
        text = check->text();
        // A check box is whole when it is at least as wide as its size hint, which covers the
        // indicator and the text.
        whole = check->width() >= check->sizeHint().width();
    } else if (auto* combo = qobject_cast<QComboBox*>(widget)) {
        // Every choice fits the field when chosen; of the font list, the
        // font shown.
        text = combo->currentText();
        QStyleOptionComboBox option;
        option.initFrom(combo);
        option.editable = combo->isEditable();
        // Width of the text field inside the combo box, as the current style lays it out.
        const int field
            = combo->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo).width();
        QStringList choices{text};
        if (!qobject_cast<QFontComboBox*>(combo)) {
            for (int i = 0; i < combo->count(); ++i)
                choices << combo->itemText(i);
        }
        for (const QString& choice : std::as_const(choices)) {
            if (combo->fontMetrics().horizontalAdvance(choice) > field) {
                whole = false;
                // When several choices are too wide, the last one found is the one reported.
                text = choice;
            }
        }
    } else if (qobject_cast<QSpinBox*>(widget) || qobject_cast<QSlider*>(widget)) {
        // Spin boxes and sliders have no text to measure; their object name is used as the text,
        // so they take only the position check below, and one without a name is skipped.
        text = widget->objectName();
    } else {
        return {};
    }
    if (text.isEmpty())
        return {};
    if (!whole)
        return QStringLiteral("\"%1\" (%2) cut: %3 wide").arg(text, widget->objectName()).arg(widget->width());
    // Sideways only: the panel is as narrow as the screen gives it, and
    // scrolls.
    for (QWidget* outer = widget->parentWidget(); outer; outer = outer->parentWidget()) {
        // Left edge of the widget in each enclosing widget's coordinates, checked from the direct
        // parent upward.
        const int left = widget->mapTo(outer, QPoint(0, 0)).x();
        if (left < 0 || left + widget->width() > outer->width())
            return QStringLiteral("\"%1\" (%2) sticks out of %3: %4..%5 in %6")
                .arg(text, widget->objectName(), outer->objectName())
                .arg(left)
                .arg(left + widget->width())
                .arg(outer->width());
        // Stops at the panel, so widgets above it are not checked.
        if (outer == panel)
            break;
    }
    return {};
}

} // namespace

class TestIQBatchOptionFrame : public QObject
{
    Q_OBJECT

private:
    // Temporary folder that holds the preset profile for every test in this class.
    QTemporaryDir root;
    std::unique_ptr<IQPresetMgr> store;

private slots:
    void initTestCase()
    {
        store = std::make_unique<IQPresetMgr>(root.filePath(QStringLiteral("profile")),
                                              QStringLiteral("tst_optionframe"));
        // The preset store must open, since every frame below is built on it.
        QVERIFY(store->isOpen());
    }

    // Releases the preset store while the temporary folder still exists.
    void cleanupTestCase() { store.reset(); }

    void boxesAfterConstruction()
    {
        IQBatchOptionFrame frame(nullptr, store.get());
        IQConvertSettings settings;
        frame.setSettings(&settings);
        frame.show();
        QVERIFY(QTest::qWaitForWindowExposed(&frame));
        // The frame is expected to settle at a width of 300 by itself.
        QCOMPARE(frame.width(), 300);
        // The preset and border boxes are hidden; the other five boxes are shown and switched on.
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
        // Exactly one visible unnamed box is expected.
        QCOMPARE(headers, 1);
    }

    void noLabelIsCut_data()
    {
        QTest::addColumn<QString>("language");
        // One row per language code, used as it stands to name a translation file.
        for (const char* code : {"ae", "cn", "da", "de", "du", "en", "fr", "gr", "it", "jp", "no",
                                 "pr", "ru", "sp", "sw", "tk"})
            QTest::newRow(code) << QString::fromLatin1(code);
    }

    // Labels, check boxes, drop-downs and the colour widget's fields show
    // their whole text in every language, with the program's own font and
    // style, and nothing is cut off by the panel or a box around it.
    void noLabelIsCut()
    {
        QFETCH(QString, language);
        QTranslator translator;
        // Each row loads :/qm/language_ followed by its code, and the test fails if that file is
        // missing.
        QVERIFY(translator.load(QStringLiteral(":/qm/language_") + language));
        QCoreApplication::installTranslator(&translator);
        QFile sheet(QStringLiteral(":/qss/psblack.css"));
        QVERIFY(sheet.open(QIODevice::ReadOnly));
        const QFont oldFont = QApplication::font();
        QFont font(QStringLiteral("Arial"));
        font.setPixelSize(13);
        // Font, style and style sheet are set for the whole application and put back once the
        // checks have passed.
        QApplication::setFont(font);
        const QString oldStyle = QApplication::style()->name();
        QApplication::setStyle(QStyleFactory::create(QStringLiteral("fusion")));
        qApp->setStyleSheet(QString::fromUtf8(sheet.readAll()));

        IQBatchOptionFrame frame(nullptr, store.get());
        IQConvertSettings settings;
        settings.textPosition = 7;
        settings.stampPosition = 7;
        frame.setSettings(&settings);
        // The border box, hidden on the editing screen, holds the other
        // colour widget.
        box(&frame, QStringLiteral("border"))->show();
        // As tall as on the editing screen, so that the scroll bar takes its
        // share of the width.
        frame.resize(300, 800);
        frame.show();
        QVERIFY(QTest::qWaitForWindowExposed(&frame));
        QStringList faults;
        int checked = 0;
        const auto widgets = frame.findChildren<QWidget*>();
        for (QWidget* widget : widgets) {
            // Only visible widgets are measured.
            if (!widget->isVisible())
                continue;
            // Every fault is collected, so one failure lists all of them.
            const QString fault = cutOff(widget, &frame);
            if (!fault.isEmpty())
                faults << fault;
            else if (qobject_cast<QLabel*>(widget) || qobject_cast<QCheckBox*>(widget)
                     || qobject_cast<QComboBox*>(widget))
                ++checked;
        }
        // The colour widget's channel boxes each show "255".
        const auto colorWidgets = frame.findChildren<QColorWidget*>();
        // The border box shown above brings the count of colour widgets to two.
        QCOMPARE(colorWidgets.size(), 2);
        for (QColorWidget* colors : colorWidgets) {
            const auto boxes = colors->findChildren<QSpinBox*>();
            QCOMPARE(boxes.size(), 3);
            for (QSpinBox* spin : boxes) {
                const QLineEdit* edit = spin->findChild<QLineEdit*>();
                // Each channel box's inner line edit must be wide enough for its widest value,
                // 255.
                if (edit->width() < edit->fontMetrics().horizontalAdvance(QStringLiteral("255")))
                    faults << spin->objectName() + QStringLiteral(" too narrow for 255");
            }
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("\n"))));
        // More than 30 passing texts shows that the scan actually reached the panel's widgets and
        // did not pass on an empty list.
        QVERIFY(checked > 30);
        // Restores the application-wide state so that later rows start from the defaults.
        qApp->setStyleSheet(QString());
        QApplication::setStyle(oldStyle);
        QApplication::setFont(oldFont);
        QCoreApplication::removeTranslator(&translator);
    }

    void switches_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("input");  // a panel input the switch greys
        // Each row gives the box name, the module code that settingsChanged must carry and an
        // input that the switch disables.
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
        // A fresh record shows preset index 1.
        QCOMPARE(presets->currentIndex(), 1);
        QSignalSpy changed(&frame, &IQBatchOptionFrame::settingsChanged);

        QToolBoxWidget* b = box(&frame, name);
        // One click on the switch must give exactly one settingsChanged, carrying the box's module
        // code.
        onOff(b)->click();
        QCOMPARE(changed.count(), 1);
        QCOMPARE(int(changed.at(0).at(0).value<ConvertModule::ModuleType>()), code);
        // The enabled flag in the record for this box; any name not listed falls through to
        // stampEnabled, which serves the image row.
        const bool flag = name == QLatin1String("resize")   ? settings.resizeEnabled
                          : name == QLatin1String("rename") ? settings.renameEnabled
                          : name == QLatin1String("rotate") ? settings.rotateEnabled
                          : name == QLatin1String("border") ? settings.borderEnabled
                          : name == QLatin1String("text")   ? settings.textEnabled
                                                            : settings.stampEnabled;
        QVERIFY(!flag);
        QVERIFY(!b->findChild<QWidget*>(input)->isEnabled());
        // Any switch change moves the preset bar to index 0.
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

        // radioButton_3 must set rotateMode to 2 and report the rotate module once, without a
        // settingSelected.
        frame.findChild<QRadioButton*>(QStringLiteral("radioButton_3"))->click();
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.at(0).at(0).value<ConvertModule::ModuleType>(), ConvertModule::Rotate);
        QCOMPARE(settings.rotateMode, 2);
        QCOMPARE(presets->currentIndex(), 0);
        QCOMPARE(selected.count(), 0);

        // The bar's choice is passed on as it is.
        presets->setCurrentIndex(1);
        QCOMPARE(selected.count(), 1);
        // Choosing a preset emits only settingSelected; settingsChanged stays at one.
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
        // Swapping in another record updates the widgets without a settingsChanged and without
        // moving the preset bar off index 1.
        frame.setSettings(&other);
        QCOMPARE(changed.count(), 0);
        QCOMPARE(presets->currentIndex(), 1);
        QVERIFY(!onOff(box(&frame, QStringLiteral("text")))->isChecked());
        // The text switch is off in the new record, so its text edit is disabled.
        QVERIFY(!frame.findChild<QPlainTextEdit*>(QStringLiteral("plainTextEdit"))->isEnabled());
        QCOMPARE(frame.findChild<QLineEdit*>(QStringLiteral("prefixEdit"))->text(), QStringLiteral("p"));

        // Edits now reach the new record.
        frame.findChild<QCheckBox*>(QStringLiteral("filpVChckBox"))->click();
        // After the swap, the frame writes only into the new record; the old one keeps its value.
        QVERIFY(other.flipVertical);
        QVERIFY(!settings.flipVertical);
    }
};

QTEST_MAIN(TestIQBatchOptionFrame)
#include "tst_iqbatchoptionframe.moc"
