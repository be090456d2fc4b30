// The six module panels: the shared calling convention over all of them,
// then what each panel does with its own fields.
#include "core/iqsettings.h"
#include "panels/iqborderframe.h"
#include "panels/iqimagestampframe.h"
#include "panels/iqrenameframe.h"
#include "panels/iqresizeframe.h"
#include "panels/iqrotateframe.h"
#include "panels/iqtextframe.h"
#include "pipeline/iqconvertsettings.h"
#include "tests/testsupport/childwidgets.h"
#include "tests/testsupport/testfiles.h"
#include "widgets/qcolorwidget.h"
#include "widgets/qcontinuesslider.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QToolButton>
#include <QTranslator>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

// What the convention test needs to know of one panel.
struct PanelKind
{
    // Returns a new panel that the caller owns; the convention test wraps it in a unique_ptr.
    std::function<IQBatchModuleFrame*()> make;
    // The panel keeps the pointer and writes later edits into that record, so the record must
    // outlive the panel's use of it.
    std::function<void(IQBatchModuleFrame*, IQConvertSettings*)> load;
    std::function<void(IQBatchModuleFrame*, bool)> setModuleEnabled;
    // Each edit must differ from what nonDefaultSettings loads, so it produces exactly one
    // settingsChanged.
    std::function<void(IQBatchModuleFrame*)> edit;  // one user edit
    // Returns a reference into the record, so the test can both set and read the module's enabled
    // field.
    std::function<bool&(IQConvertSettings&)> flag;
    // The module type the panel's settingsChanged is expected to carry.
    ConvertModule::ModuleType code;
};

template <typename Panel>
PanelKind kind(std::function<void(IQBatchModuleFrame*)> edit,
               std::function<bool&(IQConvertSettings&)> flag, ConvertModule::ModuleType code)
{
    // The static_casts hold because make always builds a Panel, so the base pointers passed back
    // point to that type.
    return {[] { return new Panel; },
            [](IQBatchModuleFrame* p, IQConvertSettings* s) { static_cast<Panel*>(p)->loadSettings(s); },
            [](IQBatchModuleFrame* p, bool on) { static_cast<Panel*>(p)->setModuleEnabled(on); },
            std::move(edit), std::move(flag), code};
}

// Maps each name from panelNames to a panel; any other name, "image" included, falls through to
// the image stamp panel.
PanelKind panelKind(const QString& name)
{
    if (name == QLatin1String("resize"))
        return kind<IQResizeFrame>(
            [](IQBatchModuleFrame* p) { child<QCheckBox>(p, "enlargeCheck")->click(); },
            [](IQConvertSettings& s) -> bool& { return s.resizeEnabled; }, ConvertModule::Resize);
    if (name == QLatin1String("rename"))
        return kind<IQRenameFrame>(
            [](IQBatchModuleFrame* p) { QTest::keyClick(child<QLineEdit>(p, "prefixEdit"), Qt::Key_A); },
            [](IQConvertSettings& s) -> bool& { return s.renameEnabled; }, ConvertModule::Rename);
    if (name == QLatin1String("rotate"))
        return kind<IQRotateFrame>(
            [](IQBatchModuleFrame* p) { child<QRadioButton>(p, "radioButton_4")->click(); },
            [](IQConvertSettings& s) -> bool& { return s.rotateEnabled; }, ConvertModule::Rotate);
    if (name == QLatin1String("border"))
        return kind<IQBorderFrame>(
            [](IQBatchModuleFrame* p) { child<QSpinBox>(p, "widthSpinBox")->stepUp(); },
            [](IQConvertSettings& s) -> bool& { return s.borderEnabled; }, ConvertModule::Border);
    if (name == QLatin1String("text"))
        return kind<IQTextFrame>(
            [](IQBatchModuleFrame* p) { child<QComboBox>(p, "styleComboBox")->setCurrentIndex(2); },
            [](IQConvertSettings& s) -> bool& { return s.textEnabled; }, ConvertModule::Text);
    return kind<IQImageStampFrame>(
        [](IQBatchModuleFrame* p) { child<QContinuesSlider>(p, "angelSlider")->setValue(90); },
        [](IQConvertSettings& s) -> bool& { return s.stampEnabled; }, ConvertModule::Image);
}

// Values for every panel at once; position 7 in both the text and the image stamp shows the X/Y
// row, and the text colour's alpha of 0 is what a newly picked colour keeps.
IQConvertSettings nonDefaultSettings()
{
    IQConvertSettings s;
    s.resizeMode = 3;
    s.resizeWidth = 640;
    s.resizeHeight = 480;
    s.enlarge = true;
    s.renamePrefix = QStringLiteral("x");
    s.renameStart = 5;
    s.rotateMode = 2;
    s.flipVertical = true;
    s.borderWidth = 7;
    s.borderColor = QColor(10, 20, 30, 128);
    s.text = QStringLiteral("Stamp");
    s.textStyle = 1;
    s.textColor = QColor(1, 2, 3, 0);
    s.textSizeMode = 1;
    s.textFontSize = 48;
    s.textScale = 0.4;
    s.textAngle = 30;
    s.textPosition = 7;
    s.textX = 20;
    s.textY = 40;
    // An 8x8 red picture, so the image stamp panel starts with a stamp and a preview.
    s.stampImage = QImage(8, 8, QImage::Format_ARGB32);
    s.stampImage.fill(Qt::red);
    s.stampOpacity = 100;
    s.stampScaleMode = 2;
    s.stampPercent = 60;
    s.stampAngle = 45;
    s.stampPosition = 7;
    s.stampX = 3;
    s.stampY = 4;
    return s;
}

// Row names for the convention test; the last one reaches the fallback branch of panelKind.
QStringList panelNames()
{
    return {QStringLiteral("resize"), QStringLiteral("rename"), QStringLiteral("rotate"),
            QStringLiteral("border"), QStringLiteral("text"), QStringLiteral("image")};
}

// A 4x4 picture; the pick test checks that size after loading it from disk.
QImage smallStamp()
{
    QImage image(4, 4, QImage::Format_ARGB32);
    image.fill(QColor(0, 128, 255, 100));
    return image;
}

} // namespace

class TestModulePanels : public QObject
{
    Q_OBJECT

private:
    // Its data and config subfolders become the XDG folders, so settings the panels write stay
    // inside the temporary directory.
    QTemporaryDir home;
    // A member, so the translator lives as long as it stays installed.
    QTranslator english;

private slots:
    void initTestCase()
    {
        // The image stamp panel remembers its folder in the settings store.
        qputenv("XDG_DATA_HOME", home.filePath(QStringLiteral("data")).toUtf8());
        // Set in initTestCase, ahead of every test slot, so the first settings access already sees
        // the temporary folders.
        qputenv("XDG_CONFIG_HOME", home.filePath(QStringLiteral("config")).toUtf8());
        // QStandardPaths and QSettings build per-application paths from this name.
        QCoreApplication::setApplicationName(QStringLiteral("tst_modulepanels"));
        // Expected texts such as "Rotate Left" and "Open Failed." come from this translation; if
        // it does not load, initTestCase fails and no test runs.
        QVERIFY(english.load(QStringLiteral(":/qm/language_en")));
        QCoreApplication::installTranslator(&english);
    }

    // ---- the convention shared by every panel ----

    void convention_data()
    {
        QTest::addColumn<QString>("panel");
        // One row per panel, named after it.
        for (const QString& name : panelNames())
            QTest::newRow(qPrintable(name)) << name;
    }

    void convention()
    {
        QFETCH(QString, panel);
        const PanelKind k = panelKind(panel);
        std::unique_ptr<IQBatchModuleFrame> frame(k.make());
        // The spy is attached before loading, so any signal loading emits would be counted.
        QSignalSpy spy(frame.get(), &IQBatchModuleFrame::settingsChanged);

        IQConvertSettings settings = nonDefaultSettings();
        k.load(frame.get(), &settings);
        // Loading a record is not a user edit and must emit nothing.
        QCOMPARE(spy.count(), 0);

        k.edit(frame.get());
        // One edit gives exactly one signal, carrying the panel's own module type.
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0).at(0).value<ConvertModule::ModuleType>(), k.code);

        // setModuleEnabled never writes the record's flag: true stays true after disabling, and
        // false stays false after enabling.
        k.flag(settings) = true;
        k.setModuleEnabled(frame.get(), false);
        QCOMPARE(k.flag(settings), true);
        k.flag(settings) = false;
        k.setModuleEnabled(frame.get(), true);
        QCOMPARE(k.flag(settings), false);

        // Nested widgets (the colour widget's boxes, a combo's view) are
        // silenced; the panel itself is not.
        frame->blockChildSignals(true);
        const auto widgets = frame->findChildren<QWidget*>();
        for (QWidget* w : widgets)
            QVERIFY2(w->signalsBlocked(), qPrintable(w->objectName()));
        QVERIFY(!frame->signalsBlocked());
        // Emitting directly shows the frame's own signal still reaches the spy, making the count
        // 2.
        emit frame->settingsChanged(k.code);
        QCOMPARE(spy.count(), 2);
        // Unblocked again, so the frame is left as it was found.
        frame->blockChildSignals(false);
    }

    // ---- resize ----

    void resizeModeSwitch_data()
    {
        QTest::addColumn<int>("fromMode");
        // Each row loads fromMode with width 0, height 300 and percent 50, then switches to
        // toMode.
        QTest::addColumn<QString>("typed");  // empty: the edit keeps what loading showed
        QTest::addColumn<int>("toMode");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("percent");

        // The record holds width 0, height 300, percent 50 before the switch.
        QTest::newRow("typed width to height") << 0 << "800" << 1 << 800 << 0 << 50;
        // The edit was empty: the new mode's field still follows it.
        QTest::newRow("empty edit to height") << 0 << "" << 1 << 0 << 0 << 50;
        // In mode 1 the edit showed 300 from height; after switching to width mode the emptied
        // edit makes width 0 and height keeps 300.
        QTest::newRow("height to width") << 1 << "" << 0 << 0 << 300 << 50;
        // Typing stores 80 into width while in mode 0; switching to percentage empties the edit,
        // so percent becomes 0 and width keeps 80.
        QTest::newRow("typed width to percentage") << 0 << "80" << 2 << 80 << 300 << 0;
        // In free mode the edit is again the width, so the 90 typed in mode 0 is overwritten by
        // the emptied edit and becomes 0; percent stays 50.
        QTest::newRow("typed width to free") << 0 << "90" << 3 << 0 << 300 << 50;
    }

    void resizeModeSwitch()
    {
        QFETCH(int, fromMode);
        QFETCH(QString, typed);
        QFETCH(int, toMode);
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(int, percent);

        IQResizeFrame frame;
        IQConvertSettings settings;
        settings.resizeMode = fromMode;
        settings.resizeWidth = 0;
        settings.resizeHeight = 300;
        settings.resizePercent = 50;
        frame.loadSettings(&settings);
        auto* edit = child<QLineEdit>(&frame, "widthEdit");
        // An empty row skips typing, so the edit keeps the text loading showed.
        if (!typed.isEmpty()) {
            edit->clear();
            QTest::keyClicks(edit, typed);
        }

        // The spy is attached after the typing, so only the mode switch is counted.
        QSignalSpy spy(&frame, &IQBatchModuleFrame::settingsChanged);
        child<QComboBox>(&frame, "modeComboBox")->setCurrentIndex(toMode);
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0).at(0).value<ConvertModule::ModuleType>(), ConvertModule::Resize);
        QCOMPARE(settings.resizeMode, toMode);
        QCOMPARE(settings.resizeWidth, width);
        QCOMPARE(settings.resizeHeight, height);
        QCOMPARE(settings.resizePercent, percent);
        // The emptied edit matches the new mode's field.
        QCOMPARE(edit->text(), QString());
    }

    void resizeLoadShowsTheRecordsValue_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("first");
        QTest::addColumn<bool>("heightRow");
        QTest::addColumn<bool>("enlarge");
        QTest::addColumn<QString>("unit");
        // In mode 1 the width edit shows the height, 480; in percentage mode it shows the default
        // record's percent, 100, and enlarge is hidden.
        QTest::newRow("by width") << 0 << "640" << false << true << "Pixels";
        QTest::newRow("by height") << 1 << "480" << false << true << "Pixels";
        QTest::newRow("percentage") << 2 << "100" << false << false << "%";
        QTest::newRow("free") << 3 << "640" << true << true << "Pixels";
    }

    void resizeLoadShowsTheRecordsValue()
    {
        QFETCH(int, mode);
        QFETCH(QString, first);
        QFETCH(bool, heightRow);
        QFETCH(bool, enlarge);
        QFETCH(QString, unit);

        IQResizeFrame frame;
        IQConvertSettings settings;
        settings.resizeMode = mode;
        settings.resizeWidth = 640;
        settings.resizeHeight = 480;
        frame.loadSettings(&settings);
        QCOMPARE(child<QLineEdit>(&frame, "widthEdit")->text(), first);
        // The height edit shows 480 in every mode, even when its row is hidden.
        QCOMPARE(child<QLineEdit>(&frame, "heightEdit")->text(), QStringLiteral("480"));
        QCOMPARE(child<QLineEdit>(&frame, "heightEdit")->isVisibleTo(&frame), heightRow);
        QCOMPARE(child<QCheckBox>(&frame, "enlargeCheck")->isVisibleTo(&frame), enlarge);
        QCOMPARE(child<QLabel>(&frame, "widthPixelLabel")->text(), unit);
    }

    void resizeValidators_data()
    {
        QTest::addColumn<QString>("edit");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("stored");
        // The edit takes digits only, at most four: "10000" stops at "1000", the minus in "-1" is
        // dropped, and "a" leaves an empty edit that is stored as 0.
        QTest::newRow("small") << "widthEdit" << "5" << "5" << 5;
        QTest::newRow("zero") << "widthEdit" << "0" << "0" << 0;
        QTest::newRow("four digits") << "widthEdit" << "5000" << "5000" << 5000;
        QTest::newRow("fifth digit") << "widthEdit" << "10000" << "1000" << 1000;
        QTest::newRow("minus") << "widthEdit" << "-1" << "1" << 1;
        QTest::newRow("letter") << "widthEdit" << "a" << "" << 0;
        // A group separator is refused, never read as 0.
        QTest::newRow("group separator") << "widthEdit" << "1,000" << "1000" << 1000;
        QTest::newRow("height") << "heightEdit" << "1,200" << "1200" << 1200;
    }

    void resizeValidators()
    {
        QFETCH(QString, edit);
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QFETCH(int, stored);

        IQResizeFrame frame;
        IQConvertSettings settings;
        // Free mode, so both the width and the height edit write to the record.
        settings.resizeMode = 3;
        frame.loadSettings(&settings);
        auto* line = child<QLineEdit>(&frame, qPrintable(edit));
        line->clear();
        QTest::keyClicks(line, typed);
        QCOMPARE(line->text(), shown);
        // Picks the record field that belongs to the edit under test.
        QCOMPARE(edit == QLatin1String("widthEdit") ? settings.resizeWidth : settings.resizeHeight,
                 stored);
    }

    void resizeResolutionIsSilent()
    {
        IQResizeFrame frame;
        IQConvertSettings settings;
        frame.loadSettings(&settings);
        auto* edit = child<QLineEdit>(&frame, "resolutionEdit");
        // The default record's resolution shows as 96.
        QCOMPARE(edit->text(), QStringLiteral("96"));
        QSignalSpy spy(&frame, &IQBatchModuleFrame::settingsChanged);
        edit->clear();
        // Clearing the edit stores 0 at once.
        QCOMPARE(settings.resolution, 0);
        QTest::keyClicks(edit, QStringLiteral("3000"));
        // The fourth digit is refused, so 3000 becomes 300.
        QCOMPARE(edit->text(), QStringLiteral("300"));
        QCOMPARE(settings.resolution, 300);
        // Resolution edits update the record without a settingsChanged signal.
        QCOMPARE(spy.count(), 0);
    }

    // ---- rename ----

    void renameRefusesFileNameCharacters_data()
    {
        QTest::addColumn<QString>("character");
        QTest::addColumn<bool>("accepted");
        // Nine characters, each becoming its own row named after it, that must not reach a file
        // name.
        const QString forbidden = QStringLiteral("\\/:*?\"<>|");
        for (const QChar c : forbidden)
            QTest::newRow(qPrintable(QString(c))) << QString(c) << false;
        QTest::newRow("blank") << " " << true;
        QTest::newRow("percent") << "%" << true;
        QTest::newRow("dot") << "." << true;
        QTest::newRow("letter") << "e" << true;
    }

    void renameRefusesFileNameCharacters()
    {
        QFETCH(QString, character);
        QFETCH(bool, accepted);
        IQRenameFrame frame;
        IQConvertSettings settings;
        frame.loadSettings(&settings);
        // All three text edits share the same rule.
        for (const char* name : {"prefixEdit", "suffixEdit", "newNameEdit"}) {
            auto* edit = child<QLineEdit>(&frame, name);
            // After typing "a" and a refused character only "a" remains.
            QTest::keyClicks(edit, QStringLiteral("a") + character);
            QCOMPARE(edit->text(), accepted ? QStringLiteral("a") + character : QStringLiteral("a"));
            // Pasting goes through the same validator.
            edit->clear();
            edit->insert(QStringLiteral("b") + character);
            // insert goes through the same validator, so a refused character never appears.
            QCOMPARE(edit->text().contains(character), accepted);
        }
        // The record's prefix ends as "b" plus the character only when it is accepted.
        QCOMPARE(settings.renamePrefix.contains(character), accepted);
    }

    void renameLimitsAndClearing()
    {
        IQRenameFrame frame;
        IQConvertSettings settings;
        settings.renameNewName = QStringLiteral("old");
        frame.loadSettings(&settings);
        auto* prefix = child<QLineEdit>(&frame, "prefixEdit");
        // 33 characters typed, 32 kept.
        QTest::keyClicks(prefix, QString(33, QLatin1Char('p')));
        QCOMPARE(settings.renamePrefix.size(), 32);
        auto* newName = child<QLineEdit>(&frame, "newNameEdit");
        newName->clear();
        // 65 characters typed, 64 kept.
        QTest::keyClicks(newName, QString(65, QLatin1Char('n')));
        QCOMPARE(settings.renameNewName.size(), 64);

        QSignalSpy spy(&frame, &IQBatchModuleFrame::settingsChanged);
        // Clearing the new name stores an empty string, shows the placeholder and emits once,
        // since the spy was attached after the typing.
        newName->clear();
        QCOMPARE(settings.renameNewName, QString());
        QCOMPARE(newName->placeholderText(), QStringLiteral("Original name"));
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0).at(0).value<ConvertModule::ModuleType>(), ConvertModule::Rename);

        auto* start = child<QSpinBox>(&frame, "startSpinBox");
        // The start number ranges from 1 to 99; the default record loads as 1, so one step up
        // gives 2.
        QCOMPARE(start->minimum(), 1);
        QCOMPARE(start->maximum(), 99);
        start->stepUp();
        QCOMPARE(settings.renameStart, 2);
        QCOMPARE(spy.count(), 2);
    }

    // ---- rotate ----

    void rotateLoadAndClicks()
    {
        IQRotateFrame frame;
        IQConvertSettings settings;
        settings.rotateMode = 2;
        settings.flipVertical = true;
        // With the module off, loading disables the choices but leaves the labels enabled.
        settings.rotateEnabled = false;
        QSignalSpy spy(&frame, &IQBatchModuleFrame::settingsChanged);
        frame.loadSettings(&settings);
        QCOMPARE(spy.count(), 0);
        // Buttons are numbered from 1, so mode 2 checks radioButton_3.
        QVERIFY(child<QRadioButton>(&frame, "radioButton_3")->isChecked());
        QVERIFY(child<QCheckBox>(&frame, "filpVChckBox")->isChecked());
        QVERIFY(!child<QCheckBox>(&frame, "filpHChckBox")->isChecked());
        for (const char* name : {"radioButton_1", "radioButton_2", "radioButton_3", "radioButton_4",
                                 "filpHChckBox", "filpVChckBox"})
            QVERIFY(!child<QWidget>(&frame, name)->isEnabled());
        QVERIFY(child<QLabel>(&frame, "label")->isEnabled());
        QVERIFY(child<QLabel>(&frame, "label_2")->isEnabled());
        QCOMPARE(child<QRadioButton>(&frame, "radioButton_2")->text(), QStringLiteral("Rotate Left"));

        frame.setModuleEnabled(true);
        // radioButton_4 stores mode 3.
        child<QRadioButton>(&frame, "radioButton_4")->click();
        QCOMPARE(settings.rotateMode, 3);
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0).at(0).value<ConvertModule::ModuleType>(), ConvertModule::Rotate);

        auto* h = child<QCheckBox>(&frame, "filpHChckBox");
        // Two clicks bring the flag back to false but emit twice, giving three signals in all, and
        // the flip signals carry Flip rather than Rotate.
        h->click();
        h->click();
        QCOMPARE(settings.flipHorizontal, false);
        QCOMPARE(spy.count(), 3);
        QCOMPARE(spy.at(2).at(0).value<ConvertModule::ModuleType>(), ConvertModule::Flip);
    }

    void rotateOutOfRangeModeIsHarmless()
    {
        IQRotateFrame frame;
        IQConvertSettings settings;
        // 7 matches no button; loading leaves the record unchanged and checks no button.
        settings.rotateMode = 7;
        frame.loadSettings(&settings);
        QCOMPARE(settings.rotateMode, 7);
        QVERIFY(!child<QRadioButton>(&frame, "radioButton_1")->isChecked());
        // Choosing again works as usual afterwards.
        child<QRadioButton>(&frame, "radioButton_2")->click();
        // radioButton_2 stores mode 1.
        QCOMPARE(settings.rotateMode, 1);
    }

    // ---- border ----

    void borderOpacityIsTheColoursAlpha()
    {
        IQBorderFrame frame;
        IQConvertSettings settings;
        settings.borderColor = QColor(10, 20, 30, 128);
        QSignalSpy spy(&frame, &IQBatchModuleFrame::settingsChanged);
        frame.loadSettings(&settings);
        auto* slider = child<QContinuesSlider>(&frame, "opacitySlider");
        // The slider and its label show the colour's alpha, 128.
        QCOMPARE(slider->value(), 128);
        QCOMPARE(child<QLabel>(&frame, "opacityValueLabel")->text(), QStringLiteral("128"));
        QCOMPARE(spy.count(), 0);

        auto* colors = child<QColorWidget>(&frame, "colorWidget");
        // Emitted directly, as if the colour widget picked a colour; the opaque pick is stored
        // with the slider's alpha of 128.
        emit colors->colorChanged(QColor(200, 100, 50));
        QCOMPARE(settings.borderColor, QColor(200, 100, 50, 128));

        // The slider stays live while the module is off.
        frame.setModuleEnabled(false);
        QVERIFY(slider->isEnabled());
        // With the module off the colour widget is disabled while the opacity slider stays
        // enabled.
        QVERIFY(!colors->isEnabled());
        // Setting the slider to 0 rewrites only the alpha of the stored colour.
        slider->setValue(0);
        QCOMPARE(settings.borderColor, QColor(200, 100, 50, 0));
        emit colors->colorChanged(QColor(1, 2, 3));
        QCOMPARE(settings.borderColor, QColor(1, 2, 3, 0));
        // Three signals: the colour, the slider and the colour again; the second carries Border
        // like the others.
        QCOMPARE(spy.count(), 3);
        QCOMPARE(spy.at(1).at(0).value<ConvertModule::ModuleType>(), ConvertModule::Border);
    }

    // ---- text stamp ----

    void textFontSize_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("stored");
        QTest::addColumn<int>("emissions");
        // Empty or below the minimum stores 9; each keystroke of a longer number emits once, so
        // "300" gives three signals, and the fourth digit of "3000" is refused, leaving 300.
        QTest::newRow("cleared") << "" << 9 << 0;
        QTest::newRow("too small") << "5" << 9 << 1;
        QTest::newRow("largest") << "300" << 300 << 3;
        QTest::newRow("two digits") << "72" << 72 << 2;
        QTest::newRow("beyond") << "3000" << 300 << 3;
    }

    void textFontSize()
    {
        QFETCH(QString, typed);
        QFETCH(int, stored);
        QFETCH(int, emissions);
        IQTextFrame frame;
        IQConvertSettings settings;
        // Size mode 1 makes the font-size box the active control.
        settings.textSizeMode = 1;
        frame.loadSettings(&settings);
        auto* box = child<QComboBox>(&frame, "fontSizeComboBox");
        box->lineEdit()->clear();
        // Clearing the box stores the floor of 9 before the spy is attached.
        QCOMPARE(settings.textFontSize, 9);
        QSignalSpy spy(&frame, &IQBatchModuleFrame::settingsChanged);
        QTest::keyClicks(box->lineEdit(), typed);
        QCOMPARE(settings.textFontSize, stored);
        QCOMPARE(spy.count(), emissions);
        // The static conversion gives the same value for the whole text, e.g. "5" gives 9 and
        // "3000" gives 300.
        QCOMPARE(IQTextFrame::fontSizeFromText(typed), stored);
    }

    void textSizeModesScaleAndPosition()
    {
        IQTextFrame frame;
        IQConvertSettings settings;
        frame.loadSettings(&settings);
        auto* sizeMode = child<QComboBox>(&frame, "sizeComboBox");
        auto* fontSize = child<QComboBox>(&frame, "fontSizeComboBox");
        auto* scaleRow = child<QWidget>(&frame, "fontWidget");
        // The default record shows the scale row and hides the font-size box.
        QVERIFY(!fontSize->isVisibleTo(&frame));
        QVERIFY(scaleRow->isVisibleTo(&frame));

        QSignalSpy spy(&frame, &IQBatchModuleFrame::settingsChanged);
        // Each mode switch swaps which of the two is visible and emits once: two signals for the
        // two switches.
        sizeMode->setCurrentIndex(1);
        QCOMPARE(settings.textSizeMode, 1);
        QVERIFY(fontSize->isVisibleTo(&frame));
        QVERIFY(!scaleRow->isVisibleTo(&frame));
        sizeMode->setCurrentIndex(0);
        QCOMPARE(settings.textSizeMode, 0);
        QVERIFY(scaleRow->isVisibleTo(&frame));
        QCOMPARE(spy.count(), 2);

        // Scale and opacity stay live while the module is off.
        frame.setModuleEnabled(false);
        auto* scale = child<QSpinBox>(&frame, "textScaleSpinBox");
        QVERIFY(scale->isEnabled());
        // The box shows percent, so 40 stores a scale of 0.4 and a reloaded 0.7 shows as 70.
        scale->setValue(40);
        QCOMPARE(settings.textScale, 0.4);
        settings.textScale = 0.7;
        frame.loadSettings(&settings);
        QCOMPARE(scale->value(), 70);

        frame.setModuleEnabled(true);
        settings.textX = 20;
        settings.textY = 40;
        auto* position = child<QComboBox>(&frame, "positionComboBox");
        auto* xy = child<QWidget>(&frame, "positionWidget");
        // Position 7 shows the X/Y row and position 2 hides it; the stored X and Y are kept either
        // way.
        position->setCurrentIndex(7);
        QVERIFY(xy->isVisibleTo(&frame));
        position->setCurrentIndex(2);
        QVERIFY(!xy->isVisibleTo(&frame));
        QCOMPARE(settings.textPosition, 2);
        QCOMPARE(settings.textX, 20);
        QCOMPARE(settings.textY, 40);
        // The fifth item's English text, from the installed translation.
        QCOMPARE(position->itemText(5), QStringLiteral("Top Center"));
    }

    void textLoadShowsRecord()
    {
        IQTextFrame frame;
        IQConvertSettings settings = nonDefaultSettings();
        frame.loadSettings(&settings);
        QCOMPARE(child<QPlainTextEdit>(&frame, "plainTextEdit")->toPlainText(), QStringLiteral("Stamp"));
        QCOMPARE(child<QSpinBox>(&frame, "xSpinBox")->value(), 20);
        QCOMPARE(child<QSpinBox>(&frame, "ySpinBox")->value(), 40);
        QVERIFY(child<QWidget>(&frame, "positionWidget")->isVisibleTo(&frame));
        // Size mode 1 in the record, so the font-size box shows 48.
        QCOMPARE(child<QComboBox>(&frame, "fontSizeComboBox")->currentText(), QStringLiteral("48"));
        QCOMPARE(child<QLabel>(&frame, "angelValueLabel")->text(), QStringLiteral("30"));
        // The record's alpha 0 is kept for the next picked colour.
        QCOMPARE(child<QContinuesSlider>(&frame, "opacitySlider")->value(), 0);
        emit child<QColorWidget>(&frame, "colorWidget")->colorChanged(QColor(9, 9, 9));
        QCOMPARE(settings.textColor, QColor(9, 9, 9, 0));
        QCOMPARE(child<QLabel>(&frame, "angelDescLabel")->text(), QStringLiteral("Angle:"));
    }

    void textKeepsAtMost256Lines()
    {
        IQTextFrame frame;
        IQConvertSettings settings;
        frame.loadSettings(&settings);
        QStringList lines;
        for (int i = 0; i < 300; ++i)
            lines << QString::number(i);
        child<QPlainTextEdit>(&frame, "plainTextEdit")->setPlainText(lines.join(QLatin1Char('\n')));
        const QStringList kept = settings.text.split(QLatin1Char('\n'));
        QCOMPARE(kept.size(), 256);
        QCOMPARE(kept.last(), QStringLiteral("299"));
    }

    // ---- image stamp ----

    void imageScaleModes()
    {
        IQImageStampFrame frame;
        IQConvertSettings settings;
        settings.stampScaleMode = 0;
        settings.stampScale = 10;
        settings.stampPercent = 50;
        frame.loadSettings(&settings);
        auto* mode = child<QComboBox>(&frame, "scaleModeComboBox");
        auto* scale = child<QSpinBox>(&frame, "scaleSpinBox");
        QSignalSpy spy(&frame, &IQBatchModuleFrame::settingsChanged);

        // Mode 2 shows the percent, 50, in the scale box.
        mode->setCurrentIndex(2);
        QCOMPARE(scale->value(), 50);
        QCOMPARE(settings.stampScaleMode, 2);
        QCOMPARE(spy.count(), 1);
        // The box writes to the field of the current mode: 70 goes to stampPercent while
        // stampScale keeps 10.
        scale->setValue(70);
        QCOMPARE(settings.stampPercent, 70);
        QCOMPARE(settings.stampScale, 10);
        // Back in mode 0 the box shows stampScale, 10 again.
        mode->setCurrentIndex(0);
        QCOMPARE(scale->value(), 10);

        // The scale box stays live while the module is off.
        frame.setModuleEnabled(false);
        QVERIFY(scale->isEnabled());
        scale->setValue(20);
        QCOMPARE(settings.stampScale, 20);
        // Four signals: two mode switches and two box edits; showing the other field's value after
        // a switch adds none.
        QCOMPARE(spy.count(), 4);
    }

    void imageRemoveButtonMatrix_data()
    {
        QTest::addColumn<bool>("moduleOn");
        QTest::addColumn<bool>("hasStamp");
        QTest::addColumn<bool>("enabled");
        // The remove button is enabled only when the module is on and a stamp is loaded.
        QTest::newRow("on, stamp") << true << true << true;
        QTest::newRow("on, none") << true << false << false;
        QTest::newRow("off, stamp") << false << true << false;
        QTest::newRow("off, none") << false << false << false;
    }

    void imageRemoveButtonMatrix()
    {
        QFETCH(bool, moduleOn);
        QFETCH(bool, hasStamp);
        QFETCH(bool, enabled);
        IQImageStampFrame frame;
        // Before any record: must not touch one.
        frame.setModuleEnabled(moduleOn);
        QVERIFY(!child<QToolButton>(&frame, "removeButn")->isEnabled());

        IQConvertSettings settings;
        if (hasStamp)
            settings.stampImage = smallStamp();
        frame.loadSettings(&settings);
        // Called again after loading, with the record in place.
        frame.setModuleEnabled(moduleOn);
        QCOMPARE(child<QToolButton>(&frame, "removeButn")->isEnabled(), enabled);
        // setModuleEnabled leaves the record's flag at its loaded value, true.
        QCOMPARE(settings.stampEnabled, true);
    }

    void imageRemoveAndLoad()
    {
        IQImageStampFrame frame;
        IQConvertSettings settings = nonDefaultSettings();
        frame.loadSettings(&settings);
        auto* preview = child<QLabel>(&frame, "watermarkLabel");
        // The preview shows the loaded stamp.
        QVERIFY(!preview->pixmap().isNull());
        QVERIFY(child<QWidget>(&frame, "positionWidget")->isVisibleTo(&frame));
        QCOMPARE(child<QSpinBox>(&frame, "xSpinBox")->value(), 3);
        // Scale mode 2, so the box shows stampPercent, 60, and position 7 shows the X/Y row.
        QCOMPARE(child<QSpinBox>(&frame, "scaleSpinBox")->value(), 60);
        QCOMPARE(child<QLabel>(&frame, "xDescLabel")->text(), QStringLiteral("X:"));
        QCOMPARE(child<QLabel>(&frame, "yDescLabel")->text(), QStringLiteral("Y:"));

        QSignalSpy spy(&frame, &IQBatchModuleFrame::settingsChanged);
        auto* remove = child<QToolButton>(&frame, "removeButn");
        // Removing clears the record's picture and the preview, disables the button and emits once
        // with Image.
        remove->click();
        QVERIFY(settings.stampImage.isNull());
        QVERIFY(preview->pixmap().isNull());
        QVERIFY(!remove->isEnabled());
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0).at(0).value<ConvertModule::ModuleType>(), ConvertModule::Image);
    }

    void imagePickReadsOrWarns()
    {
        QTemporaryDir dir;
        const QString good = dir.filePath(QStringLiteral("logo.png"));
        QVERIFY(smallStamp().save(good));
        QDir().mkpath(dir.filePath(QStringLiteral("other")));
        const QString bad = dir.filePath(QStringLiteral("other/x.png"));
        // Text bytes under a .png name, so reading the picture fails.
        writeFileIn(dir, QStringLiteral("other/x.png"), "not a picture");

        IQImageStampFrame frame;
        IQConvertSettings settings;
        frame.loadSettings(&settings);
        QSignalSpy spy(&frame, &IQBatchModuleFrame::settingsChanged);
        // Arranges for the next file dialog to pick the file and accept, then clicks the select
        // button that opens it.
        auto pick = [&](const QString& file) {
            whenModal<QFileDialog>(this, [file](QFileDialog* d) {
                d->selectFile(file);
                static_cast<QDialog*>(d)->accept();
            });
            child<QToolButton>(&frame, "selectButn")->click();
        };

        pick(good);
        QCOMPARE(spy.count(), 1);
        QCOMPARE(settings.stampImage.size(), QSize(4, 4));
        QVERIFY(child<QToolButton>(&frame, "removeButn")->isEnabled());
        // The remembered folder is the picked file's folder.
        QCOMPARE(IQSettings::instance()->lastStampDir(), dir.path());

        // Not a picture: a warning, the previous stamp stays, the folder is
        // remembered all the same.
        QString warning;
        // Arranged before the pick, so the warning box is answered and its text captured.
        whenModal<QMessageBox>(this, [&warning](QMessageBox* box) {
            warning = box->text();
            box->accept();
        });
        pick(bad);
        QCOMPARE(warning, QStringLiteral("Open Failed."));
        // No new signal: the failed pick leaves the record's stamp unchanged.
        QCOMPARE(spy.count(), 1);
        QCOMPARE(settings.stampImage.size(), QSize(4, 4));
        // The folder of the failed file replaces the remembered one.
        QCOMPARE(IQSettings::instance()->lastStampDir(), dir.filePath(QStringLiteral("other")));
    }
};

// Creates the application object and runs the slots in declaration order; the moc include is
// needed for the Q_OBJECT class defined here.
QTEST_MAIN(TestModulePanels)
#include "tst_modulepanels.moc"
