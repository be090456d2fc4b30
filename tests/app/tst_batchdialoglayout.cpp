#include <QAbstractItemDelegate>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QHeaderView>
#include <QImage>
#include <QSplitter>
#include <QStyleOptionViewItem>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QToolTip>
#include <QTranslator>
#include <QHelpEvent>

#include "dialogs/iqbatchdialog.h"
#include "pipeline/iqanimationbound.h"
#include "pipeline/iqbatchoptions.h"
#include "pipeline/iqbatchsourcecheck.h"
#include "pipeline/iqconvertsettings.h"
#include "tests/pipeline/workerfixtures.h"
#include "tests/testsupport/programfont.h"

// The batch dialog is fixed in size: the reason a source is not converted
// must still be read whole in its row, in every program language, with the
// program's own font, style and style sheet.
class TestBatchDialogLayout : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void reasonsAreWhole_data();
    void reasonsAreWhole();
    void cutTextsShowWholeInTheirTips();

private:
    QTemporaryDir home;
    QStringList files;
};

namespace {

// What the reason's row lacks to show its text whole, as the view's own
// delegate lays it out, wrapped, in the cell it paints (the grid's line left out).
QString cutShort(QTableView* view, int row)
{
    const QModelIndex index = view->model()->index(row, 0);
    const QRect cell = view->visualRect(index);
    QStyleOptionViewItem option;
    option.initFrom(view->viewport());
    option.widget = view;
    option.font = view->font();
    option.features |= QStyleOptionViewItem::WrapText;
    option.rect = cell;
    const int need = view->itemDelegateForIndex(index)->sizeHint(option, index).height();
    QStringList faults;
    if (cell.height() < need)
        faults << QStringLiteral("%1 pixels high, needs %2").arg(cell.height()).arg(need);
    int columns = 0;
    for (int column = 0; column < view->model()->columnCount(); ++column)
        columns += view->columnWidth(column);
    const int grid = view->showGrid() ? 1 : 0;
    if (cell.left() != 0 || cell.width() + grid != columns || cell.right() >= view->viewport()->width())
        faults << QStringLiteral("spans %1..%2 of %3").arg(cell.left()).arg(cell.right()).arg(columns);
    return faults.join(QLatin1String(", "));
}

} // namespace

void TestBatchDialogLayout::initTestCase()
{
    QVERIFY(home.isValid());
    qputenv("XDG_DATA_HOME", home.path().toUtf8());
    qputenv("XDG_CONFIG_HOME", home.path().toUtf8());
    QVERIFY(useProgramLook());

    // A picture, a file that is none, and an animation past the bound.
    files << home.filePath(QStringLiteral("IMG_0001.jpg"));
    QVERIFY(fixtures::solid(QSize(40, 30), Qt::red).save(files.last()));
    files << home.filePath(QStringLiteral("fake.png"));
    QFile fake(files.last());
    QVERIFY(fake.open(QIODevice::WriteOnly));
    fake.write("plain text, no picture");
    fake.close();
    files << home.filePath(QStringLiteral("holiday at the sea.gif"));
    QVERIFY(fixtures::writeSparseGif(files.last(), QSize(4000, 4000), 200));
}

void TestBatchDialogLayout::reasonsAreWhole_data()
{
    QTest::addColumn<QString>("code");
    for (const char* code :
         {"ae", "cn", "da", "de", "du", "en", "fr", "gr", "it", "jp", "no", "pr", "ru", "sp", "sw", "tk"})
        QTest::newRow(code) << QString::fromLatin1(code);
}

void TestBatchDialogLayout::reasonsAreWhole()
{
    QFETCH(QString, code);
    QTranslator translator;
    QVERIFY(translator.load(QStringLiteral(":/qm/language_") + code));
    QVERIFY(QCoreApplication::installTranslator(&translator));

    IQConvertSettings settings;
    IQBatchDialog dialog(&settings, IQBatchOptions::instance());
    dialog.setFiles(files);
    QVERIFY(QTest::qWaitFor([&] { return !dialog.isForecasting(); }, 60000));
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QCOMPARE(dialog.size(), QSize(873, 480));
    auto* view = dialog.findChild<QTableView*>(QStringLiteral("tableView"));
    QVERIFY(view);

    const QString notConverted = QCoreApplication::translate("IQBatchDialog", "not converted: %1");
    const QStringList shown{QStringLiteral("fake.png -> ") + notConverted.arg(IQBatchSourceCheck::unreadableText()),
                            QStringLiteral("holiday at the sea.gif -> ")
                                + notConverted.arg(IQAnimationBound::tooLargeText(QSize(4000, 4000), 200))};
    const int oneLine = view->verticalHeader()->defaultSectionSize();
    // The table as it opens, then as narrow as the splitter lets it be.
    auto* splitter = dialog.findChild<QSplitter*>(QStringLiteral("splitter"));
    for (int narrow = 0; narrow < 2; ++narrow) {
        if (narrow) {
            const int before = view->width();
            splitter->setSizes({splitter->width(), 0});
            QTRY_VERIFY(view->width() > before);
        }
        for (int row = 1; row <= 2; ++row) {
            QCOMPARE(view->model()->index(row, 0).data().toString(), shown.at(row - 1));
            const QString fault = cutShort(view, row);
            QVERIFY2(fault.isEmpty(), qPrintable(QStringLiteral("[%1] row %2: %3").arg(code).arg(row).arg(fault)));
        }
        // The long reason takes lines of its own; the forecast stays one line.
        QVERIFY(view->rowHeight(2) > oneLine);
        QCOMPARE(view->rowHeight(0), oneLine);
    }
    QCoreApplication::removeTranslator(&translator);
}

// Twelve photos with long names to VovU: the forecast of a one-file row is
// cut by its column; hovering shows it whole. A text that fits has no tip.
void TestBatchDialogLayout::cutTextsShowWholeInTheirTips()
{
    QStringList photos;
    for (int i = 1; i <= 12; ++i) {
        photos << home.filePath(QStringLiteral("photo%1_FallenLeaf.jpg").arg(i, 2, 10, QLatin1Char('0')));
        QVERIFY(fixtures::solid(QSize(40, 30), Qt::darkGreen).save(photos.last()));
    }
    IQConvertSettings settings;
    IQBatchDialog dialog(&settings, IQBatchOptions::instance());
    dialog.setFiles(photos);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    auto* combo = dialog.findChild<QComboBox*>(QStringLiteral("formatComboBox"));
    QVERIFY(combo);
    combo->setCurrentText(QStringLiteral("WEBP"));
    QVERIFY(QTest::qWaitFor([&] { return !dialog.isForecasting(); }, 60000));
    auto* view = dialog.findChild<QTableView*>(QStringLiteral("tableView"));
    QVERIFY(view);

    // The tip shown on hovering the cell, once an earlier one has faded.
    const auto tipAt = [&](const QModelIndex& index) {
        QToolTip::hideText();
        if (!QTest::qWaitFor([] { return !QToolTip::isVisible(); }, 5000))
            return QStringLiteral("(an earlier tip stays)");
        const QPoint at = view->visualRect(index).center();
        QHelpEvent help(QEvent::ToolTip, at, view->viewport()->mapToGlobal(at));
        QApplication::sendEvent(view->viewport(), &help);
        return QToolTip::isVisible() ? QToolTip::text() : QString();
    };
    int cut = 0;
    for (int row = 0; row < photos.size(); ++row) {
        for (int column = 0; column < view->model()->columnCount(); ++column) {
            const QModelIndex index = view->model()->index(row, column);
            const QString text = index.data().toString();
            // Cut, by the view's own font and the cell's width, with room to spare either way.
            const int width = view->fontMetrics().horizontalAdvance(text);
            const int room = view->visualRect(index).width();
            if (width > room) {
                ++cut;
                QCOMPARE(tipAt(index), text);
            } else if (width < room - 20) {
                QCOMPARE(tipAt(index), QString());
            }
        }
    }
    QToolTip::hideText();
    QVERIFY2(cut >= 11, qPrintable(QString::number(cut)));
}

QTEST_MAIN(TestBatchDialogLayout)
#include "tst_batchdialoglayout.moc"
