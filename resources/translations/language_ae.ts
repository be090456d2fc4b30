<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar">
<context>
    <name>FileInfoFrame</name>
    <message>
        <source>File name</source>
        <translation>اسم الملف</translation>
    </message>
    <message>
        <source>Document Type</source>
        <translation>نوع المستند</translation>
    </message>
    <message>
        <source>File size</source>
        <translation>حجم الملف</translation>
    </message>
    <message>
        <source>File creation</source>
        <translation>تاريخ إنشاء الملف</translation>
    </message>
    <message>
        <source>File modification</source>
        <translation>تاريخ تعديل الملف</translation>
    </message>
    <message>
        <source>Image size</source>
        <translation>حجم الصورة</translation>
    </message>
    <message>
        <source>Maker</source>
        <translation>الشركة المصنّعة</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>الطراز</translation>
    </message>
    <message>
        <source>Exposure Time</source>
        <translation>زمن التعريض</translation>
    </message>
    <message>
        <source>F Number</source>
        <translation>فتحة العدسة</translation>
    </message>
    <message>
        <source>ISO</source>
        <translation>ISO</translation>
    </message>
    <message>
        <source>Flash</source>
        <translation>الفلاش</translation>
    </message>
    <message>
        <source>Focal Length</source>
        <translation>البعد البؤري</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>معاينة</translation>
    </message>
    <message>
        <source>Histogram</source>
        <translation>المدرج التكراري</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>الخصائص</translation>
    </message>
    <message>
        <source>Animation</source>
        <translation>صورة متحركة</translation>
    </message>
</context>
<context>
    <name>IQBatchRenameDialog</name>
    <message>
        <source>Option:</source>
        <translation>الخيار:</translation>
    </message>
    <message>
        <source>Rename files directly.</source>
        <translation>إعادة تسمية الملفات مباشرةً.</translation>
    </message>
    <message>
        <source>Rename and copy files to folder.</source>
        <translation>إعادة تسمية الملفات ونسخها إلى مجلد.</translation>
    </message>
    <message>
        <source>Batch Rename</source>
        <translation>إعادة تسمية مجمّعة</translation>
    </message>
    <message>
        <source>IDS_SELECT</source>
        <translation>تحديد</translation>
    </message>
    <message>
        <source>IDS_BASIC_PREFIX</source>
        <translation>البادئة:</translation>
    </message>
    <message>
        <source>IDS_BASIC_SUFFIX</source>
        <translation>اللاحقة:</translation>
    </message>
    <message>
        <source>IDS_BASIC_NEWNAME</source>
        <translation>الاسم الجديد:</translation>
    </message>
    <message>
        <source>Original name</source>
        <translation>الاسم الأصلي</translation>
    </message>
    <message>
        <source>IDS_BASIC_START_WITH</source>
        <translation>البدء من:</translation>
    </message>
    <message>
        <source>IDS_CANCEL</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>إعادة تسمية</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>الاسم</translation>
    </message>
    <message>
        <source>New name</source>
        <translation>الاسم الجديد</translation>
    </message>
    <message>
        <source>IDS_DIRECTORY_NOT_EXIST</source>
        <translation>المجلد المحدد غير موجود.</translation>
    </message>
    <message>
        <source>IDS_DIRECTORY_NOT_WRITEABLE</source>
        <translation>لا تملك إذن الكتابة في المجلد الذي حددته.</translation>
    </message>
    <message>
        <source>A file of this name already exists; the next free name is used.</source>
        <translation>يوجد ملف بهذا الاسم بالفعل؛ سيُستخدم الاسم المتاح التالي.</translation>
    </message>
</context>
<context>
    <name>IQConvertThread</name>
    <message>
        <source>No output folder is chosen.</source>
        <translation>لم يتم اختيار مجلد الإخراج.</translation>
    </message>
    <message>
        <source>The image needs more than %1 MB of memory to be read.</source>
        <translation>تحتاج الصورة إلى أكثر من %1 ميغابايت من الذاكرة لقراءتها.</translation>
    </message>
    <message>
        <source>The file cannot be read as an image.</source>
        <translation>لا يمكن قراءة الملف كصورة.</translation>
    </message>
    <message>
        <source>This format is not written in a batch.</source>
        <translation>لا تتم كتابة هذا التنسيق في المعالجة الدفعية.</translation>
    </message>
    <message>
        <source>The converted file cannot be written.</source>
        <translation>لا يمكن كتابة الملف المحوّل.</translation>
    </message>
</context>
<context>
    <name>IQEditingFrame</name>
    <message>
        <source>Back</source>
        <translation>رجوع</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>إضافة</translation>
    </message>
    <message>
        <source>The current file cannot be opened. It is either damaged or unsupported.</source>
        <translation>تعذّر فتح الملف الحالي. إما أنه تالف أو غير مدعوم.</translation>
    </message>
</context>
<context>
    <name>IQIconComposerDialog</name>
    <message>
        <source>Include icon size:</source>
        <translation>تضمين أحجام الأيقونة:</translation>
    </message>
    <message>
        <source>Quality might be low.</source>
        <translation>قد تكون الجودة منخفضة.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>حفظ</translation>
    </message>
    <message>
        <source>Icon Composer</source>
        <translation>منشئ الأيقونات</translation>
    </message>
    <message>
        <source>Save Icon</source>
        <translation>حفظ الأيقونة</translation>
    </message>
    <message>
        <source>Save failed.</source>
        <translation>فشل الحفظ.</translation>
    </message>
</context>
<context>
    <name>IQImageBrowserFrame</name>
    <message>
        <source>Convert</source>
        <translation>تحويل</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>استيراد</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>إزالة</translation>
    </message>
    <message>
        <source>Batch Rename</source>
        <translation>إعادة تسمية مجمّعة</translation>
    </message>
    <message>
        <source>Convert Selected Images</source>
        <translation>تحويل الصور المحددة</translation>
    </message>
    <message>
        <source>Convert All Images</source>
        <translation>تحويل كل الصور</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>إعادة تسمية</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Rename failed.</source>
        <translation>فشلت إعادة التسمية.</translation>
    </message>
    <message numerus="yes">
        <source>%n Photo(s)</source>
        <translation>
            <numerusform>%n صورة</numerusform>
            <numerusform>صورة واحدة</numerusform>
            <numerusform>صورتان</numerusform>
            <numerusform>%n صور</numerusform>
            <numerusform>%n صورة</numerusform>
            <numerusform>%n صورة</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>IQWizardFrame</name>
    <message>
        <source>Import</source>
        <translation>استيراد</translation>
    </message>
    <message>
        <source>IDS_OR</source>
        <translation>أو</translation>
    </message>
    <message>
        <source>IDS_DARGDROP</source>
        <translation>اسحب صورك إلى هنا</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Menu</source>
        <translation>القائمة</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>تصغير</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>استعادة الحجم</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
    <message>
        <source>IDS_HELP</source>
        <translation>المساعدة</translation>
    </message>
    <message>
        <source>IDS_MENU_ONLINE_HELP</source>
        <translation>المساعدة عبر الإنترنت</translation>
    </message>
    <message>
        <source>IDS_MENU_FAQ</source>
        <translation>الأسئلة الشائعة حول المنتج</translation>
    </message>
    <message>
        <source>IDS_MENU_CCS</source>
        <translation>الاتصال بخدمة العملاء</translation>
    </message>
    <message>
        <source>IDS_ABOUT</source>
        <translation>حول البرنامج</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>اللغة</translation>
    </message>
    <message>
        <source>The language is switched successfully, please restart your application.</source>
        <translation>تم تغيير اللغة بنجاح، يُرجى إعادة تشغيل التطبيق.</translation>
    </message>
    <message>
        <source>The program could not be restarted. The new language will be used the next time you start it.</source>
        <translation>تعذّرت إعادة تشغيل البرنامج. ستُستخدم اللغة الجديدة في المرة القادمة التي تشغّله فيها.</translation>
    </message>
</context>
<context>
    <name>PrintDialog</name>
    <message>
        <source>Print</source>
        <translation>طباعة</translation>
    </message>
    <message>
        <source>Printer:</source>
        <translation>الطابعة:</translation>
    </message>
    <message>
        <source>&lt;No printers found&gt;</source>
        <translation>&lt;لم يتم العثور على طابعات&gt;</translation>
    </message>
    <message>
        <source>Page orientation:</source>
        <translation>اتجاه الصفحة:</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>عمودي</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>أفقي</translation>
    </message>
    <message>
        <source>Color mode:</source>
        <translation>وضع الألوان:</translation>
    </message>
    <message>
        <source>Grayscale</source>
        <translation>تدرج رمادي</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>ملون</translation>
    </message>
    <message>
        <source>Fit to page</source>
        <translation>ملاءمة للصفحة</translation>
    </message>
    <message>
        <source>PDF</source>
        <translation>PDF</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Printing failed.</source>
        <translation>فشلت الطباعة.</translation>
    </message>
    <message>
        <source>The PDF file could not be written.</source>
        <translation>تعذّرت كتابة ملف PDF.</translation>
    </message>
    <message>
        <source>Choose pdf location</source>
        <translation>اختيار موقع ملف PDF</translation>
    </message>
</context>
<context>
    <name>QColorWidget</name>
    <message>
        <source>Form</source>
        <translation>نموذج</translation>
    </message>
    <message>
        <source>Color:</source>
        <translation>اللون:</translation>
    </message>
    <message>
        <source>R:</source>
        <translation>أحمر:</translation>
    </message>
    <message>
        <source>G:</source>
        <translation>أخضر:</translation>
    </message>
    <message>
        <source>B:</source>
        <translation>أزرق:</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Open File</source>
        <translation>فتح ملف</translation>
    </message>
    <message>
        <source>IDS_SELECT_FOLDER</source>
        <translation>تحديد مجلد</translation>
    </message>
    <message>
        <source>IDS_SAVE_FILE</source>
        <translation>حفظ الملف</translation>
    </message>
</context>
<context>
    <name>QToolBoxWidget</name>
    <message>
        <source>Turn Off</source>
        <translation>تعطيل</translation>
    </message>
    <message>
        <source>Turn On</source>
        <translation>تفعيل</translation>
    </message>
</context>
</TS>
