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
    <message>
        <source>IDS_PIX</source>
        <translation>بكسل</translation>
    </message>
</context>
<context>
    <name>IQAnimationBound</name>
    <message numerus="yes">
        <source>The animation is too large to convert: %Ln frames of %1 x %2 pixels. At most %3 megapixels can be converted for all frames together.</source>
        <translation>
            <numerusform>الرسوم المتحركة أكبر من أن تُحوَّل: %Ln إطار بحجم %1 x %2 بكسل. يمكن تحويل %3 ميغابكسل على الأكثر لجميع الإطارات معًا.</numerusform>
            <numerusform>الرسوم المتحركة أكبر من أن تُحوَّل: %Ln إطار بحجم %1 x %2 بكسل. يمكن تحويل %3 ميغابكسل على الأكثر لجميع الإطارات معًا.</numerusform>
            <numerusform>الرسوم المتحركة أكبر من أن تُحوَّل: %Ln إطار بحجم %1 x %2 بكسل. يمكن تحويل %3 ميغابكسل على الأكثر لجميع الإطارات معًا.</numerusform>
            <numerusform>الرسوم المتحركة أكبر من أن تُحوَّل: %Ln إطارات بحجم %1 x %2 بكسل. يمكن تحويل %3 ميغابكسل على الأكثر لجميع الإطارات معًا.</numerusform>
            <numerusform>الرسوم المتحركة أكبر من أن تُحوَّل: %Ln إطارًا بحجم %1 x %2 بكسل. يمكن تحويل %3 ميغابكسل على الأكثر لجميع الإطارات معًا.</numerusform>
            <numerusform>الرسوم المتحركة أكبر من أن تُحوَّل: %Ln إطار بحجم %1 x %2 بكسل. يمكن تحويل %3 ميغابكسل على الأكثر لجميع الإطارات معًا.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>IQBatchConversion</name>
    <message>
        <source>Batch conversion stopped. Files written before the stop: %1.</source>
        <translation>توقف التحويل الدفعي. الملفات المكتوبة قبل التوقف: %1.</translation>
    </message>
    <message>
        <source>Batch conversion finished. Converted: %1 of %2. Files written: %3.</source>
        <translation>اكتمل التحويل الدفعي. تم تحويل: %1 من %2. الملفات المكتوبة: %3.</translation>
    </message>
    <message>
        <source>%1 holds only the frames written before the stop.</source>
        <translation>يحتوي %1 فقط على الإطارات المكتوبة قبل التوقف.</translation>
    </message>
    <message>
        <source>Not converted:</source>
        <translation>لم يتم تحويلها:</translation>
    </message>
    <message>
        <source>Not converted, or converted from damaged files:</source>
        <translation>لم يتم تحويلها، أو تم تحويلها من ملفات تالفة:</translation>
    </message>
    <message>
        <source>Converted from damaged files:</source>
        <translation>تم تحويلها من ملفات تالفة:</translation>
    </message>
</context>
<context>
    <name>IQBatchDialog</name>
    <message>
        <source>Compression:</source>
        <translation>الضغط:</translation>
    </message>
    <message>
        <source>LZW</source>
        <translation>LZW</translation>
    </message>
    <message>
        <source>Batch Convert</source>
        <translation>تحويل دفعي</translation>
    </message>
    <message>
        <source>IDS_OUTPUT</source>
        <translation>الإخراج:</translation>
    </message>
    <message>
        <source>IDS_SELECT</source>
        <translation>تحديد</translation>
    </message>
    <message>
        <source>IDS_FORMAT</source>
        <translation>التنسيق:</translation>
    </message>
    <message>
        <source>IDS_CANCEL</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>IDS_CONVERT</source>
        <translation>تحويل</translation>
    </message>
    <message>
        <source>IDS_OVERWRITE</source>
        <translation>الكتابة فوق الملفات الموجودة</translation>
    </message>
    <message>
        <source>IDS_QUALITY</source>
        <translation>الجودة:</translation>
    </message>
    <message>
        <source>IDS_DURATION</source>
        <translation>المدة:</translation>
    </message>
    <message>
        <source>File</source>
        <translation>الملف</translation>
    </message>
    <message>
        <source>Image Type</source>
        <translation>نوع الصورة</translation>
    </message>
    <message>
        <source>Image Size</source>
        <translation>حجم الصورة</translation>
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
        <source>not converted: %1</source>
        <translation>لن يتم تحويله: %1</translation>
    </message>
    <message numerus="yes">
        <source>%1 … %2 (%n files)</source>
        <translation>
            <numerusform>%1 … %2 (%n ملف)</numerusform>
            <numerusform>%1 … %2 (ملف واحد)</numerusform>
            <numerusform>%1 … %2 (ملفان)</numerusform>
            <numerusform>%1 … %2 (%n ملفات)</numerusform>
            <numerusform>%1 … %2 (%n ملفًا)</numerusform>
            <numerusform>%1 … %2 (%n ملف)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>IQBatchOptionFrame</name>
    <message>
        <source>Presets</source>
        <translation>الإعدادات المسبقة</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>الخيارات</translation>
    </message>
    <message>
        <source>IDS_BASIC_RENAME</source>
        <translation>إعادة تسمية</translation>
    </message>
    <message>
        <source>IDS_RESIZE_UPPER</source>
        <translation>تغيير الحجم</translation>
    </message>
    <message>
        <source>Rotate &amp; Flip</source>
        <translation>التدوير والقلب</translation>
    </message>
    <message>
        <source>IDS_TEXT_STAMP</source>
        <translation>علامة مائية نصية</translation>
    </message>
    <message>
        <source>IDS_IMAGE_STAMP</source>
        <translation>علامة مائية بصورة</translation>
    </message>
    <message>
        <source>IDS_BASIC_BORDER</source>
        <translation>الحدود</translation>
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
        <translation>إعادة تسمية دفعية</translation>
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
    <name>IQBatchSourceCheck</name>
    <message>
        <source>The new name, prefix or suffix holds a folder separator.</source>
        <translation>يحتوي الاسم الجديد أو البادئة أو اللاحقة على فاصل مجلدات.</translation>
    </message>
    <message>
        <source>The file cannot be read as an image.</source>
        <translation>لا يمكن قراءة الملف كصورة.</translation>
    </message>
    <message numerus="yes">
        <source>The file holds %Ln frames; at most %1 are written as separate pictures. Convert it to GIF or VovU to keep it as an animation.</source>
        <translation>
            <numerusform>يحتوي الملف على %Ln إطار؛ تُكتب %1 صورة منفصلة على الأكثر. حوّله إلى GIF أو VovU للاحتفاظ به كرسوم متحركة.</numerusform>
            <numerusform>يحتوي الملف على %Ln إطار؛ تُكتب %1 صورة منفصلة على الأكثر. حوّله إلى GIF أو VovU للاحتفاظ به كرسوم متحركة.</numerusform>
            <numerusform>يحتوي الملف على %Ln إطارين؛ تُكتب %1 صورة منفصلة على الأكثر. حوّله إلى GIF أو VovU للاحتفاظ به كرسوم متحركة.</numerusform>
            <numerusform>يحتوي الملف على %Ln إطارات؛ تُكتب %1 صورة منفصلة على الأكثر. حوّله إلى GIF أو VovU للاحتفاظ به كرسوم متحركة.</numerusform>
            <numerusform>يحتوي الملف على %Ln إطارًا؛ تُكتب %1 صورة منفصلة على الأكثر. حوّله إلى GIF أو VovU للاحتفاظ به كرسوم متحركة.</numerusform>
            <numerusform>يحتوي الملف على %Ln إطار؛ تُكتب %1 صورة منفصلة على الأكثر. حوّله إلى GIF أو VovU للاحتفاظ به كرسوم متحركة.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>IQBorderFrame</name>
    <message>
        <source>IDS_BORDER_WIDTH</source>
        <translation>العرض:</translation>
    </message>
    <message>
        <source>IDS_PIXEL</source>
        <translation>بكسل</translation>
    </message>
    <message>
        <source>IDS_BORDER_COLOR</source>
        <translation>اللون:</translation>
    </message>
    <message>
        <source>IDS_OPACITY</source>
        <translation>العتامة:</translation>
    </message>
</context>
<context>
    <name>IQChildReader</name>
    <message numerus="yes">
        <source>The file could not be read within %n seconds.</source>
        <translation>
            <numerusform>تعذّرت قراءة الملف خلال %n ثانية.</numerusform>
            <numerusform>تعذّرت قراءة الملف خلال %n ثانية.</numerusform>
            <numerusform>تعذّرت قراءة الملف خلال %n ثانيتين.</numerusform>
            <numerusform>تعذّرت قراءة الملف خلال %n ثوانٍ.</numerusform>
            <numerusform>تعذّرت قراءة الملف خلال %n ثانية.</numerusform>
            <numerusform>تعذّرت قراءة الملف خلال %n ثانية.</numerusform>
        </translation>
    </message>
    <message>
        <source>The file needs more than %1 MB to be read.</source>
        <translation>تحتاج قراءة الملف إلى أكثر من %1 ميغابايت.</translation>
    </message>
    <message>
        <source>The reader failed on this file.</source>
        <translation>فشل القارئ في قراءة هذا الملف.</translation>
    </message>
    <message>
        <source>The reader for this kind of file could not be started.</source>
        <translation>تعذّر تشغيل القارئ الخاص بهذا النوع من الملفات.</translation>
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
        <source>This format is not written in a batch.</source>
        <translation>لا تتم كتابة هذا التنسيق في التحويل الدفعي.</translation>
    </message>
    <message>
        <source>The converted file cannot be written.</source>
        <translation>لا يمكن كتابة الملف المحوّل.</translation>
    </message>
    <message>
        <source>The converted file cannot be written: %1</source>
        <translation>تعذّرت كتابة الملف المحوَّل: %1</translation>
    </message>
    <message>
        <source>A GIF needs at least 16 pixels on each side.</source>
        <translation>يحتاج ملف GIF إلى 16 بكسل على الأقل في كل جانب.</translation>
    </message>
    <message numerus="yes">
        <source>%n of %1 frames cannot be read and are left out.</source>
        <translation>
            <numerusform>لا يمكن قراءة %n إطار من أصل %1، وقد تُركت خارج الملف.</numerusform>
            <numerusform>لا يمكن قراءة إطار واحد من أصل %1، وقد تُرك خارج الملف.</numerusform>
            <numerusform>لا يمكن قراءة إطارين من أصل %1، وقد تُركا خارج الملف.</numerusform>
            <numerusform>لا يمكن قراءة %n إطارات من أصل %1، وقد تُركت خارج الملف.</numerusform>
            <numerusform>لا يمكن قراءة %n إطارًا من أصل %1، وقد تُركت خارج الملف.</numerusform>
            <numerusform>لا يمكن قراءة %n إطار من أصل %1، وقد تُركت خارج الملف.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>IQCropDialog</name>
    <message>
        <source>Crop</source>
        <translation>اقتصاص</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>التحديد</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>العرض:</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>الارتفاع:</translation>
    </message>
    <message>
        <source>X:</source>
        <translation>س:</translation>
    </message>
    <message>
        <source>Y:</source>
        <translation>ص:</translation>
    </message>
    <message>
        <source>Ratio</source>
        <translation>نسبة الأبعاد</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>حفظ</translation>
    </message>
    <message>
        <source>Free</source>
        <translation>حر</translation>
    </message>
    <message>
        <source>Square</source>
        <translation>مربع</translation>
    </message>
</context>
<context>
    <name>IQDecodeDamage</name>
    <message>
        <source>The file is damaged: part of the picture is missing.</source>
        <translation>الملف تالف: جزء من الصورة مفقود.</translation>
    </message>
</context>
<context>
    <name>IQEditingFrame</name>
    <message>
        <source>The current file cannot be opened. It is either damaged or unsupported.</source>
        <translation>تعذّر فتح الملف الحالي. إما أنه تالف أو غير مدعوم.</translation>
    </message>
    <message>
        <source>Batch Convert</source>
        <translation>تحويل دفعي</translation>
    </message>
    <message>
        <source>IDS_BACK</source>
        <translation>رجوع</translation>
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
        <source>Export</source>
        <translation>تصدير</translation>
    </message>
    <message>
        <source>Export PDF</source>
        <translation>تصدير PDF</translation>
    </message>
    <message>
        <source>Icon Composer</source>
        <translation>منشئ الأيقونات</translation>
    </message>
    <message>
        <source>AI Super Resolution</source>
        <translation>الدقة الفائقة بالذكاء الاصطناعي</translation>
    </message>
    <message>
        <source>Crop</source>
        <translation>اقتصاص</translation>
    </message>
    <message>
        <source>Press to show original image.</source>
        <translation>اضغط مع الاستمرار لإظهار الصورة الأصلية.</translation>
    </message>
    <message>
        <source>IDS_PIX</source>
        <translation>بكسل</translation>
    </message>
    <message>
        <source>Are you sure you want to remove it? (The original file will be retained.)</source>
        <translation>هل تريد بالتأكيد إزالته؟ (سيتم الاحتفاظ بالملف الأصلي.)</translation>
    </message>
    <message>
        <source>Do not show again</source>
        <translation>عدم الإظهار مرة أخرى</translation>
    </message>
    <message>
        <source>Failed to export file.</source>
        <translation>فشل تصدير الملف.</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>تحويل</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>The width and height of the image are not equal, please resize it and try again.</source>
        <translation>عرض الصورة وارتفاعها غير متساويين، يُرجى تغيير حجمها والمحاولة مرة أخرى.</translation>
    </message>
</context>
<context>
    <name>IQExportDialog</name>
    <message>
        <source>Compression:</source>
        <translation>الضغط:</translation>
    </message>
    <message>
        <source>LZW</source>
        <translation>LZW</translation>
    </message>
    <message>
        <source>ms</source>
        <translation>مللي ثانية</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>تصدير</translation>
    </message>
    <message>
        <source>IDS_OPTION</source>
        <translation>الخيار:</translation>
    </message>
    <message>
        <source>IDS_SELECT</source>
        <translation>تحديد</translation>
    </message>
    <message>
        <source>IDS_EXPORT_CURRENT_FRAME</source>
        <translation>تصدير الإطار الحالي</translation>
    </message>
    <message>
        <source>IDS_EXPORT_ALL_FRAME</source>
        <translation>تصدير كل الإطارات</translation>
    </message>
    <message>
        <source>IDS_EXPORT_AS_ANIMATION</source>
        <translation>تصدير كصورة متحركة</translation>
    </message>
    <message>
        <source>IDS_FORMAT</source>
        <translation>التنسيق:</translation>
    </message>
    <message>
        <source>IDS_CANCEL</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>IDS_EXPORT</source>
        <translation>تصدير</translation>
    </message>
    <message>
        <source>IDS_QUALITY</source>
        <translation>الجودة:</translation>
    </message>
    <message>
        <source>IDS_DURATION</source>
        <translation>المدة:</translation>
    </message>
    <message>
        <source>IDS_NAME</source>
        <translation>الاسم:</translation>
    </message>
    <message>
        <source>IDS_OUTPUT</source>
        <translation>الإخراج:</translation>
    </message>
    <message>
        <source>IDS_APPLY_SETTINGS</source>
        <translation>تطبيق إعدادات التحويل</translation>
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
        <source>%1 already exists. Do you want to replace it?</source>
        <translation>%1 موجود بالفعل. هل تريد استبداله؟</translation>
    </message>
</context>
<context>
    <name>IQExportJob</name>
    <message>
        <source>Files written: %1.</source>
        <translation>الملفات المكتوبة: %1.</translation>
    </message>
    <message>
        <source>Export finished.</source>
        <translation>اكتمل التصدير.</translation>
    </message>
    <message>
        <source>The file could not be written: %1</source>
        <translation>تعذّرت كتابة الملف: %1</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
</context>
<context>
    <name>IQFileCost</name>
    <message>
        <source>The image needs more than %1 MB of memory to be read.</source>
        <translation>تحتاج الصورة إلى أكثر من %1 ميغابايت من الذاكرة لقراءتها.</translation>
    </message>
    <message>
        <source>The image holds far more picture data than its size needs, so it is not read.</source>
        <translation>تحتوي الصورة على بيانات صورة أكثر بكثير مما يحتاجه حجمها، لذلك لا تتم قراءتها.</translation>
    </message>
    <message numerus="yes">
        <source>The JPEG file is made of more than %n scans, far more than a picture needs, so it is not read.</source>
        <translation>
            <numerusform>يتكون ملف JPEG من أكثر من %n عملية مسح، أي أكثر بكثير مما تحتاجه الصورة، لذلك لا تتم قراءته.</numerusform>
            <numerusform>يتكون ملف JPEG من أكثر من %n عملية مسح، أي أكثر بكثير مما تحتاجه الصورة، لذلك لا تتم قراءته.</numerusform>
            <numerusform>يتكون ملف JPEG من أكثر من %n عمليتي مسح، أي أكثر بكثير مما تحتاجه الصورة، لذلك لا تتم قراءته.</numerusform>
            <numerusform>يتكون ملف JPEG من أكثر من %n عمليات مسح، أي أكثر بكثير مما تحتاجه الصورة، لذلك لا تتم قراءته.</numerusform>
            <numerusform>يتكون ملف JPEG من أكثر من %n عملية مسح، أي أكثر بكثير مما تحتاجه الصورة، لذلك لا تتم قراءته.</numerusform>
            <numerusform>يتكون ملف JPEG من أكثر من %n عملية مسح، أي أكثر بكثير مما تحتاجه الصورة، لذلك لا تتم قراءته.</numerusform>
        </translation>
    </message>
    <message>
        <source>The compressed SVG file unpacks to more than %1 MB, so it is not read.</source>
        <translation>يُفك ضغط ملف SVG المضغوط إلى أكثر من %1 ميغابايت، لذلك لا تتم قراءته.</translation>
    </message>
    <message>
        <source>The MNG file draws more than %1 megapixels without a pause (its pictures and loops together), so it is not read.</source>
        <translation>يرسم ملف MNG أكثر من %1 ميغابكسل دون توقف (صوره وحلقاته معًا)، لذلك لا تتم قراءته.</translation>
    </message>
    <message numerus="yes">
        <source>The ICNS file is made of more than %n blocks, far more than an icon needs, so it is not read.</source>
        <translation>
            <numerusform>يتكون ملف ICNS من أكثر من %n كتلة، أي أكثر بكثير مما تحتاجه الأيقونة، لذلك لا تتم قراءته.</numerusform>
            <numerusform>يتكون ملف ICNS من أكثر من %n كتلة، أي أكثر بكثير مما تحتاجه الأيقونة، لذلك لا تتم قراءته.</numerusform>
            <numerusform>يتكون ملف ICNS من أكثر من %n كتلتين، أي أكثر بكثير مما تحتاجه الأيقونة، لذلك لا تتم قراءته.</numerusform>
            <numerusform>يتكون ملف ICNS من أكثر من %n كتل، أي أكثر بكثير مما تحتاجه الأيقونة، لذلك لا تتم قراءته.</numerusform>
            <numerusform>يتكون ملف ICNS من أكثر من %n كتلة، أي أكثر بكثير مما تحتاجه الأيقونة، لذلك لا تتم قراءته.</numerusform>
            <numerusform>يتكون ملف ICNS من أكثر من %n كتلة، أي أكثر بكثير مما تحتاجه الأيقونة، لذلك لا تتم قراءته.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The ICO file lists more than %n pictures, far more than an icon needs, so it is not read.</source>
        <translation>
            <numerusform>يسرد ملف ICO أكثر من %n صورة، أي أكثر بكثير مما تحتاجه الأيقونة، لذلك لا تتم قراءته.</numerusform>
            <numerusform>يسرد ملف ICO أكثر من %n صورة، أي أكثر بكثير مما تحتاجه الأيقونة، لذلك لا تتم قراءته.</numerusform>
            <numerusform>يسرد ملف ICO أكثر من %n صورة، أي أكثر بكثير مما تحتاجه الأيقونة، لذلك لا تتم قراءته.</numerusform>
            <numerusform>يسرد ملف ICO أكثر من %n صورة، أي أكثر بكثير مما تحتاجه الأيقونة، لذلك لا تتم قراءته.</numerusform>
            <numerusform>يسرد ملف ICO أكثر من %n صورة، أي أكثر بكثير مما تحتاجه الأيقونة، لذلك لا تتم قراءته.</numerusform>
            <numerusform>يسرد ملف ICO أكثر من %n صورة، أي أكثر بكثير مما تحتاجه الأيقونة، لذلك لا تتم قراءته.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>A page of the TIFF file is made of JPEG strips or tiles that together have more scans than the %n a picture of its size may have, so it is not read.</source>
        <translation>
            <numerusform>تتكون صفحة من ملف TIFF من شرائط أو مربعات JPEG لها معًا عمليات مسح أكثر مما يُسمح به لصورة بحجمها (%n على الأكثر)، لذلك لا تتم قراءتها.</numerusform>
            <numerusform>تتكون صفحة من ملف TIFF من شرائط أو مربعات JPEG لها معًا عمليات مسح أكثر مما يُسمح به لصورة بحجمها (%n على الأكثر)، لذلك لا تتم قراءتها.</numerusform>
            <numerusform>تتكون صفحة من ملف TIFF من شرائط أو مربعات JPEG لها معًا عمليات مسح أكثر مما يُسمح به لصورة بحجمها (%n على الأكثر)، لذلك لا تتم قراءتها.</numerusform>
            <numerusform>تتكون صفحة من ملف TIFF من شرائط أو مربعات JPEG لها معًا عمليات مسح أكثر مما يُسمح به لصورة بحجمها (%n على الأكثر)، لذلك لا تتم قراءتها.</numerusform>
            <numerusform>تتكون صفحة من ملف TIFF من شرائط أو مربعات JPEG لها معًا عمليات مسح أكثر مما يُسمح به لصورة بحجمها (%n على الأكثر)، لذلك لا تتم قراءتها.</numerusform>
            <numerusform>تتكون صفحة من ملف TIFF من شرائط أو مربعات JPEG لها معًا عمليات مسح أكثر مما يُسمح به لصورة بحجمها (%n على الأكثر)، لذلك لا تتم قراءتها.</numerusform>
        </translation>
    </message>
    <message>
        <source>The image&apos;s texts, colour profiles and camera data come to at least %1 MB as they are read, more than the %2 MB a picture may carry, so it is not read.</source>
        <translation>تبلغ نصوص الصورة وملفات تعريف الألوان وبيانات الكاميرا %1 ميغابايت على الأقل عند قراءتها، أي أكثر من %2 ميغابايت التي يمكن أن تحملها الصورة، لذلك لا تتم قراءتها.</translation>
    </message>
    <message>
        <source>The TIFF file is cut into %1 strips or tiles, far more than a picture of its size needs, so it is not read.</source>
        <translation>ملف TIFF مقسَّم إلى %1 شريط أو مربع، أي أكثر بكثير مما تحتاجه صورة بحجمها، لذلك لا تتم قراءته.</translation>
    </message>
    <message>
        <source>One of the image&apos;s texts or camera data is larger than the %1 MB a reader takes in one piece, so it is not read.</source>
        <translation>أحد نصوص الصورة أو بيانات الكاميرا فيها أكبر من %1 ميغابايت التي يأخذها القارئ في قطعة واحدة، لذلك لا تتم قراءتها.</translation>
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
    <message>
        <source>IDS_PIX</source>
        <translation>بكسل</translation>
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
        <translation>إعادة تسمية دفعية</translation>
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
    <message>
        <source>%1 is still hidden as %2</source>
        <translation>لا يزال %1 مخفيًا باسم %2</translation>
    </message>
    <message>
        <source>The record is kept as %1.</source>
        <translation>حُفظ السجل باسم %1.</translation>
    </message>
    <message>
        <source>%1 → %2</source>
        <translation>%1 → %2</translation>
    </message>
    <message>
        <source>The record of a rename that was cut short was set aside unread, as it does not describe a rename this program made.</source>
        <translation>وُضع سجل إعادة تسمية انقطعت جانبًا دون قراءته، لأنه لا يصف إعادة تسمية أجراها هذا البرنامج.</translation>
    </message>
    <message>
        <source>No file was renamed: the plan that lets a rename cut short be finished or undone could not be saved in %1 (%2).</source>
        <translation>لم تُعد تسمية أي ملف: تعذّر حفظ الخطة التي تتيح إكمال إعادة تسمية منقطعة أو إلغاءها في %1 (%2).</translation>
    </message>
    <message numerus="yes">
        <source>A rename that was cut short has been finished: %n file(s) were given their new names.</source>
        <translation>
            <numerusform>اكتملت إعادة تسمية انقطعت: حصل %n ملف على اسمه الجديد.</numerusform>
            <numerusform>اكتملت إعادة تسمية انقطعت: حصل %n ملف على اسمه الجديد.</numerusform>
            <numerusform>اكتملت إعادة تسمية انقطعت: حصل %n ملفان على اسميهما الجديدين.</numerusform>
            <numerusform>اكتملت إعادة تسمية انقطعت: حصلت %n ملفات على أسمائها الجديدة.</numerusform>
            <numerusform>اكتملت إعادة تسمية انقطعت: حصل %n ملفًا على أسمائها الجديدة.</numerusform>
            <numerusform>اكتملت إعادة تسمية انقطعت: حصل %n ملف على أسمائها الجديدة.</numerusform>
        </translation>
    </message>
    <message>
        <source>A rename was cut short after every file had its new name, so no file had to move.</source>
        <translation>انقطعت إعادة تسمية بعد أن حمل كل ملف اسمه الجديد، لذا لم يلزم نقل أي ملف.</translation>
    </message>
    <message numerus="yes">
        <source>A rename that was cut short has been undone: %n file(s) were given their old names back.</source>
        <translation>
            <numerusform>أُلغيت إعادة تسمية انقطعت: استعاد %n ملف اسمه القديم.</numerusform>
            <numerusform>أُلغيت إعادة تسمية انقطعت: استعاد %n ملف اسمه القديم.</numerusform>
            <numerusform>أُلغيت إعادة تسمية انقطعت: استعاد %n ملفان اسميهما القديمين.</numerusform>
            <numerusform>أُلغيت إعادة تسمية انقطعت: استعادت %n ملفات أسماءها القديمة.</numerusform>
            <numerusform>أُلغيت إعادة تسمية انقطعت: استعاد %n ملفًا أسماءها القديمة.</numerusform>
            <numerusform>أُلغيت إعادة تسمية انقطعت: استعاد %n ملف أسماءها القديمة.</numerusform>
        </translation>
    </message>
    <message>
        <source>A rename was cut short before any file had moved, so no file had to move.</source>
        <translation>انقطعت إعادة تسمية قبل نقل أي ملف، لذا لم يلزم نقل أي ملف.</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>صورة</translation>
    </message>
    <message numerus="yes">
        <source>%n renames were cut short.</source>
        <translation>
            <numerusform>لم تنقطع أي عملية إعادة تسمية.</numerusform>
            <numerusform>انقطعت عملية إعادة تسمية واحدة.</numerusform>
            <numerusform>انقطعت عمليتا إعادة تسمية.</numerusform>
            <numerusform>انقطعت %n عمليات إعادة تسمية.</numerusform>
            <numerusform>انقطعت %n عملية إعادة تسمية.</numerusform>
            <numerusform>انقطعت %n عملية إعادة تسمية.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) were given their new names.</source>
        <translation>
            <numerusform>حصل %n ملف على اسمه الجديد.</numerusform>
            <numerusform>حصل %n ملف على اسمه الجديد.</numerusform>
            <numerusform>حصل %n ملفان على اسميهما الجديدين.</numerusform>
            <numerusform>حصلت %n ملفات على أسمائها الجديدة.</numerusform>
            <numerusform>حصل %n ملفًا على أسمائها الجديدة.</numerusform>
            <numerusform>حصل %n ملف على أسمائها الجديدة.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) were given their old names back.</source>
        <translation>
            <numerusform>استعاد %n ملف اسمه القديم.</numerusform>
            <numerusform>استعاد %n ملف اسمه القديم.</numerusform>
            <numerusform>استعاد %n ملفان اسميهما القديمين.</numerusform>
            <numerusform>استعادت %n ملفات أسماءها القديمة.</numerusform>
            <numerusform>استعاد %n ملفًا أسماءها القديمة.</numerusform>
            <numerusform>استعاد %n ملف أسماءها القديمة.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n record(s) were set aside unread, as they do not describe a rename this program made.</source>
        <translation>
            <numerusform>لم تُنحَّ أي سجلات جانبًا.</numerusform>
            <numerusform>نُحّي سجل واحد جانبًا دون قراءته، لأنه لا يصف إعادة تسمية أجراها هذا البرنامج.</numerusform>
            <numerusform>نُحّي سجلان جانبًا دون قراءتهما، لأنهما لا يصفان إعادة تسمية أجراها هذا البرنامج.</numerusform>
            <numerusform>نُحّيت %n سجلات جانبًا دون قراءتها، لأنها لا تصف إعادة تسمية أجراها هذا البرنامج.</numerusform>
            <numerusform>نُحّي %n سجلًا جانبًا دون قراءتها، لأنها لا تصف إعادة تسمية أجراها هذا البرنامج.</numerusform>
            <numerusform>نُحّي %n سجل جانبًا دون قراءتها، لأنها لا تصف إعادة تسمية أجراها هذا البرنامج.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) could not be renamed.</source>
        <translation>
            <numerusform>لم يتعذّر تغيير اسم أي ملف.</numerusform>
            <numerusform>تعذّر تغيير اسم ملف واحد.</numerusform>
            <numerusform>تعذّر تغيير اسم ملفين.</numerusform>
            <numerusform>تعذّر تغيير اسم %n ملفات.</numerusform>
            <numerusform>تعذّر تغيير اسم %n ملفًا.</numerusform>
            <numerusform>تعذّر تغيير اسم %n ملف.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n of them stay under a hidden name until the next start or rename tries again to put them back.</source>
        <translation>
            <numerusform>لا يبقى أي منها باسم مخفي.</numerusform>
            <numerusform>يبقى واحد منها باسم مخفي حتى يحاول التشغيل التالي أو إعادة التسمية التالية إعادته.</numerusform>
            <numerusform>يبقى اثنان منها باسمين مخفيين حتى يحاول التشغيل التالي أو إعادة التسمية التالية إعادتهما.</numerusform>
            <numerusform>تبقى %n منها بأسماء مخفية حتى يحاول التشغيل التالي أو إعادة التسمية التالية إعادتها.</numerusform>
            <numerusform>يبقى %n منها بأسماء مخفية حتى يحاول التشغيل التالي أو إعادة التسمية التالية إعادتها.</numerusform>
            <numerusform>يبقى %n منها بأسماء مخفية حتى يحاول التشغيل التالي أو إعادة التسمية التالية إعادتها.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) named in a record set aside stay under a hidden name; the details say where.</source>
        <translation>
            <numerusform>لا يبقى أي ملف باسم مخفي.</numerusform>
            <numerusform>يبقى ملف واحد مذكور في سجل نُحّي جانبًا باسم مخفي؛ تذكر التفاصيل مكانه.</numerusform>
            <numerusform>يبقى ملفان مذكوران في سجل نُحّي جانبًا باسمين مخفيين؛ تذكر التفاصيل مكانهما.</numerusform>
            <numerusform>تبقى %n ملفات مذكورة في سجل نُحّي جانبًا بأسماء مخفية؛ تذكر التفاصيل مكانها.</numerusform>
            <numerusform>يبقى %n ملفًا مذكورًا في سجل نُحّي جانبًا بأسماء مخفية؛ تذكر التفاصيل مكانها.</numerusform>
            <numerusform>يبقى %n ملف مذكور في سجل نُحّي جانبًا بأسماء مخفية؛ تذكر التفاصيل مكانها.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) were not renamed as they were no longer there: another program moved or deleted them.</source>
        <translation>
            <numerusform>لم يتعذّر تغيير اسم أي ملف لغيابه.</numerusform>
            <numerusform>لم يُغيَّر اسم ملف واحد لأنه لم يعد موجودًا: نقله برنامج آخر أو حذفه.</numerusform>
            <numerusform>لم يُغيَّر اسم ملفين لأنهما لم يعودا موجودين: نقلهما برنامج آخر أو حذفهما.</numerusform>
            <numerusform>لم يُغيَّر اسم %n ملفات لأنها لم تعد موجودة: نقلها برنامج آخر أو حذفها.</numerusform>
            <numerusform>لم يُغيَّر اسم %n ملفًا لأنها لم تعد موجودة: نقلها برنامج آخر أو حذفها.</numerusform>
            <numerusform>لم يُغيَّر اسم %n ملف لأنها لم تعد موجودة: نقلها برنامج آخر أو حذفها.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) were not renamed as their new name would be longer than the file system allows.</source>
        <translation>
            <numerusform>لم يتعذّر تغيير اسم أي ملف لطول اسمه الجديد.</numerusform>
            <numerusform>لم يُغيَّر اسم ملف واحد لأن اسمه الجديد أطول مما يسمح به نظام الملفات.</numerusform>
            <numerusform>لم يُغيَّر اسم ملفين لأن اسميهما الجديدين أطول مما يسمح به نظام الملفات.</numerusform>
            <numerusform>لم يُغيَّر اسم %n ملفات لأن أسماءها الجديدة أطول مما يسمح به نظام الملفات.</numerusform>
            <numerusform>لم يُغيَّر اسم %n ملفًا لأن أسماءها الجديدة أطول مما يسمح به نظام الملفات.</numerusform>
            <numerusform>لم يُغيَّر اسم %n ملف لأن أسماءها الجديدة أطول مما يسمح به نظام الملفات.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) were not renamed as another file took their new name meanwhile.</source>
        <translation>
            <numerusform>لم يتعذّر تغيير اسم أي ملف لأخذ اسمه الجديد.</numerusform>
            <numerusform>لم يُغيَّر اسم ملف واحد لأن ملفًا آخر أخذ اسمه الجديد في الأثناء.</numerusform>
            <numerusform>لم يُغيَّر اسم ملفين لأن ملفات أخرى أخذت اسميهما الجديدين في الأثناء.</numerusform>
            <numerusform>لم يُغيَّر اسم %n ملفات لأن ملفات أخرى أخذت أسماءها الجديدة في الأثناء.</numerusform>
            <numerusform>لم يُغيَّر اسم %n ملفًا لأن ملفات أخرى أخذت أسماءها الجديدة في الأثناء.</numerusform>
            <numerusform>لم يُغيَّر اسم %n ملف لأن ملفات أخرى أخذت أسماءها الجديدة في الأثناء.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) were not renamed as you have no rights to change their folder.</source>
        <translation>
            <numerusform>لم يتعذّر تغيير اسم أي ملف لنقص الصلاحيات.</numerusform>
            <numerusform>لم يُغيَّر اسم ملف واحد لأنه ليست لديك صلاحية تعديل مجلده.</numerusform>
            <numerusform>لم يُغيَّر اسم ملفين لأنه ليست لديك صلاحية تعديل مجلدهما.</numerusform>
            <numerusform>لم يُغيَّر اسم %n ملفات لأنه ليست لديك صلاحية تعديل مجلدها.</numerusform>
            <numerusform>لم يُغيَّر اسم %n ملفًا لأنه ليست لديك صلاحية تعديل مجلدها.</numerusform>
            <numerusform>لم يُغيَّر اسم %n ملف لأنه ليست لديك صلاحية تعديل مجلدها.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) were not renamed as their folder is read-only.</source>
        <translation>
            <numerusform>لم يتعذّر تغيير اسم أي ملف لأن المجلد للقراءة فقط.</numerusform>
            <numerusform>لم يُغيَّر اسم ملف واحد لأن مجلده للقراءة فقط.</numerusform>
            <numerusform>لم يُغيَّر اسم ملفين لأن مجلدهما للقراءة فقط.</numerusform>
            <numerusform>لم يُغيَّر اسم %n ملفات لأن مجلدها للقراءة فقط.</numerusform>
            <numerusform>لم يُغيَّر اسم %n ملفًا لأن مجلدها للقراءة فقط.</numerusform>
            <numerusform>لم يُغيَّر اسم %n ملف لأن مجلدها للقراءة فقط.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) were not renamed as the disk is full.</source>
        <translation>
            <numerusform>لم يتعذّر تغيير اسم أي ملف لامتلاء القرص.</numerusform>
            <numerusform>لم يُغيَّر اسم ملف واحد لأن القرص ممتلئ.</numerusform>
            <numerusform>لم يُغيَّر اسم ملفين لأن القرص ممتلئ.</numerusform>
            <numerusform>لم يُغيَّر اسم %n ملفات لأن القرص ممتلئ.</numerusform>
            <numerusform>لم يُغيَّر اسم %n ملفًا لأن القرص ممتلئ.</numerusform>
            <numerusform>لم يُغيَّر اسم %n ملف لأن القرص ممتلئ.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) were not renamed as the disk could not be read or written.</source>
        <translation>
            <numerusform>لم يتعذّر تغيير اسم أي ملف لخطأ في القرص.</numerusform>
            <numerusform>لم يُغيَّر اسم ملف واحد لأنه تعذّرت القراءة من القرص أو الكتابة عليه.</numerusform>
            <numerusform>لم يُغيَّر اسم ملفين لأنه تعذّرت القراءة من القرص أو الكتابة عليه.</numerusform>
            <numerusform>لم يُغيَّر اسم %n ملفات لأنه تعذّرت القراءة من القرص أو الكتابة عليه.</numerusform>
            <numerusform>لم يُغيَّر اسم %n ملفًا لأنه تعذّرت القراءة من القرص أو الكتابة عليه.</numerusform>
            <numerusform>لم يُغيَّر اسم %n ملف لأنه تعذّرت القراءة من القرص أو الكتابة عليه.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) were not renamed: %1.</source>
        <translation>
            <numerusform>لم يتعذّر تغيير اسم أي ملف: %1.</numerusform>
            <numerusform>لم يُغيَّر اسم ملف واحد: %1.</numerusform>
            <numerusform>لم يُغيَّر اسم ملفين: %1.</numerusform>
            <numerusform>لم يُغيَّر اسم %n ملفات: %1.</numerusform>
            <numerusform>لم يُغيَّر اسم %n ملفًا: %1.</numerusform>
            <numerusform>لم يُغيَّر اسم %n ملف: %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 keeps its name</source>
        <translation>يحتفظ %1 باسمه</translation>
    </message>
    <message>
        <source>%1 is now %2</source>
        <translation>أصبح %1 الآن %2</translation>
    </message>
    <message>
        <source>%1 was not found where it was; the next start or rename looks for it there again</source>
        <translation>لم يُعثر على %1 حيث كان؛ سيبحث عنه التشغيل التالي أو إعادة التسمية التالية هناك مجددًا</translation>
    </message>
    <message>
        <source>%1 was found under none of its names</source>
        <translation>لم يُعثر على %1 تحت أي من أسمائه</translation>
    </message>
    <message>
        <source>%1 was found under none of its names; %2 may be it, saved over by another program</source>
        <translation>لم يُعثر على %1 تحت أي من أسمائه؛ قد يكون هو %2 بعد أن حفظ برنامج آخر فوقه</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) were not found where they were, as their folder is gone, moved, empty or on a disk that is not mounted. The record is kept, and the next start or rename looks for them there again; the details say where they were.</source>
        <translation>
            <numerusform>لم يُعثر على %n ملف حيث كانت، لأن مجلدها اختفى أو نُقل أو صار فارغًا أو على قرص غير مركَّب. يُحتفظ بالسجل، وسيبحث عنها التشغيل التالي أو إعادة التسمية التالية هناك مجددًا؛ تذكر التفاصيل أين كانت.</numerusform>
            <numerusform>لم يُعثر على ملف واحد حيث كان، لأن مجلده اختفى أو نُقل أو صار فارغًا أو على قرص غير مركَّب. يُحتفظ بالسجل، وسيبحث عنه التشغيل التالي أو إعادة التسمية التالية هناك مجددًا؛ تذكر التفاصيل أين كان.</numerusform>
            <numerusform>لم يُعثر على ملفين حيث كانا، لأن مجلدهما اختفى أو نُقل أو صار فارغًا أو على قرص غير مركَّب. يُحتفظ بالسجل، وسيبحث عنهما التشغيل التالي أو إعادة التسمية التالية هناك مجددًا؛ تذكر التفاصيل أين كانا.</numerusform>
            <numerusform>لم يُعثر على %n ملفات حيث كانت، لأن مجلدها اختفى أو نُقل أو صار فارغًا أو على قرص غير مركَّب. يُحتفظ بالسجل، وسيبحث عنها التشغيل التالي أو إعادة التسمية التالية هناك مجددًا؛ تذكر التفاصيل أين كانت.</numerusform>
            <numerusform>لم يُعثر على %n ملفًا حيث كانت، لأن مجلدها اختفى أو نُقل أو صار فارغًا أو على قرص غير مركَّب. يُحتفظ بالسجل، وسيبحث عنها التشغيل التالي أو إعادة التسمية التالية هناك مجددًا؛ تذكر التفاصيل أين كانت.</numerusform>
            <numerusform>لم يُعثر على %n ملف حيث كانت، لأن مجلدها اختفى أو نُقل أو صار فارغًا أو على قرص غير مركَّب. يُحتفظ بالسجل، وسيبحث عنها التشغيل التالي أو إعادة التسمية التالية هناك مجددًا؛ تذكر التفاصيل أين كانت.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) stay under a hidden name, as other files hold both their names; the next start or rename tries again.</source>
        <translation>
            <numerusform>يبقى %n ملف بأسماء مخفية، لأن ملفات أخرى تحمل اسميها كليهما؛ سيُعاد المحاولة عند التشغيل التالي أو إعادة التسمية التالية.</numerusform>
            <numerusform>يبقى ملف واحد باسم مخفي، لأن ملفات أخرى تحمل اسميه كليهما؛ سيُعاد المحاولة عند التشغيل التالي أو إعادة التسمية التالية.</numerusform>
            <numerusform>يبقى ملفان باسمين مخفيين، لأن ملفات أخرى تحمل أسماءهما كلها؛ سيُعاد المحاولة عند التشغيل التالي أو إعادة التسمية التالية.</numerusform>
            <numerusform>تبقى %n ملفات بأسماء مخفية، لأن ملفات أخرى تحمل اسميها كليهما؛ سيُعاد المحاولة عند التشغيل التالي أو إعادة التسمية التالية.</numerusform>
            <numerusform>يبقى %n ملفًا بأسماء مخفية، لأن ملفات أخرى تحمل اسميها كليهما؛ سيُعاد المحاولة عند التشغيل التالي أو إعادة التسمية التالية.</numerusform>
            <numerusform>يبقى %n ملف بأسماء مخفية، لأن ملفات أخرى تحمل اسميها كليهما؛ سيُعاد المحاولة عند التشغيل التالي أو إعادة التسمية التالية.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) are out of reach: another folder or disk now stands where their folder was. The record is kept, and the next start or rename looks for them there again; the details say where they were.</source>
        <translation>
            <numerusform>%n ملف خارج المتناول: يوجد الآن مجلد أو قرص آخر في مكان مجلدها. يُحتفظ بالسجل، وسيبحث التشغيل التالي أو إعادة التسمية التالية عنها هناك مجددًا؛ تذكر التفاصيل أين كانت.</numerusform>
            <numerusform>ملف واحد خارج المتناول: يوجد الآن مجلد أو قرص آخر في مكان مجلده. يُحتفظ بالسجل، وسيبحث التشغيل التالي أو إعادة التسمية التالية عنه هناك مجددًا؛ تذكر التفاصيل أين كان.</numerusform>
            <numerusform>ملفان خارج المتناول: يوجد الآن مجلد أو قرص آخر في مكان مجلدهما. يُحتفظ بالسجل، وسيبحث التشغيل التالي أو إعادة التسمية التالية عنهما هناك مجددًا؛ تذكر التفاصيل أين كانا.</numerusform>
            <numerusform>%n ملفات خارج المتناول: يوجد الآن مجلد أو قرص آخر في مكان مجلدها. يُحتفظ بالسجل، وسيبحث التشغيل التالي أو إعادة التسمية التالية عنها هناك مجددًا؛ تذكر التفاصيل أين كانت.</numerusform>
            <numerusform>%n ملفًا خارج المتناول: يوجد الآن مجلد أو قرص آخر في مكان مجلدها. يُحتفظ بالسجل، وسيبحث التشغيل التالي أو إعادة التسمية التالية عنها هناك مجددًا؛ تذكر التفاصيل أين كانت.</numerusform>
            <numerusform>%n ملف خارج المتناول: يوجد الآن مجلد أو قرص آخر في مكان مجلدها. يُحتفظ بالسجل، وسيبحث التشغيل التالي أو إعادة التسمية التالية عنها هناك مجددًا؛ تذكر التفاصيل أين كانت.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) stay under a hidden name, as their disk is read-only; the next start or rename tries again.</source>
        <translation>
            <numerusform>يبقى %n ملف باسم مخفي، لأن قرصها للقراءة فقط؛ سيُعاد المحاولة عند التشغيل التالي أو إعادة التسمية التالية.</numerusform>
            <numerusform>يبقى ملف واحد باسم مخفي، لأن قرصه للقراءة فقط؛ سيُعاد المحاولة عند التشغيل التالي أو إعادة التسمية التالية.</numerusform>
            <numerusform>يبقى ملفان باسمين مخفيين، لأن قرصهما للقراءة فقط؛ سيُعاد المحاولة عند التشغيل التالي أو إعادة التسمية التالية.</numerusform>
            <numerusform>تبقى %n ملفات بأسماء مخفية، لأن قرصها للقراءة فقط؛ سيُعاد المحاولة عند التشغيل التالي أو إعادة التسمية التالية.</numerusform>
            <numerusform>يبقى %n ملفًا بأسماء مخفية، لأن قرصها للقراءة فقط؛ سيُعاد المحاولة عند التشغيل التالي أو إعادة التسمية التالية.</numerusform>
            <numerusform>يبقى %n ملف بأسماء مخفية، لأن قرصها للقراءة فقط؛ سيُعاد المحاولة عند التشغيل التالي أو إعادة التسمية التالية.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) were found under none of their names: another program moved or deleted them; the details name them.</source>
        <translation>
            <numerusform>لم يُعثر على %n ملف تحت أي من أسمائها: نقلها برنامج آخر أو حذفها؛ تذكرها التفاصيل.</numerusform>
            <numerusform>لم يُعثر على ملف واحد تحت أي من أسمائه: نقله برنامج آخر أو حذفه؛ تذكره التفاصيل.</numerusform>
            <numerusform>لم يُعثر على ملفين تحت أي من أسمائهما: نقلهما برنامج آخر أو حذفهما؛ تذكرهما التفاصيل.</numerusform>
            <numerusform>لم يُعثر على %n ملفات تحت أي من أسمائها: نقلها برنامج آخر أو حذفها؛ تذكرها التفاصيل.</numerusform>
            <numerusform>لم يُعثر على %n ملفًا تحت أي من أسمائها: نقلها برنامج آخر أو حذفها؛ تذكرها التفاصيل.</numerusform>
            <numerusform>لم يُعثر على %n ملف تحت أي من أسمائها: نقلها برنامج آخر أو حذفها؛ تذكرها التفاصيل.</numerusform>
        </translation>
    </message>
    <message>
        <source>If their folder was deleted for good, Stop Looking sets the record aside.</source>
        <translation>إذا حُذف مجلدها نهائيًا، فإن «التوقف عن البحث» يضع السجل جانبًا.</translation>
    </message>
    <message>
        <source>The record of a rename that was cut short was damaged and was read as far as it could be; the files it had hidden were looked for by their hidden names.</source>
        <translation>كان سجل إعادة تسمية انقطعت تالفًا، فقُرئ إلى أبعد حد ممكن؛ بُحث عن الملفات التي أخفاها بأسمائها المخفية.</translation>
    </message>
    <message>
        <source>A rename that was cut short could not be put right yet.</source>
        <translation>تعذّر إصلاح إعادة تسمية انقطعت حتى الآن.</translation>
    </message>
    <message>
        <source>A rename that was cut short could be neither finished nor undone.</source>
        <translation>تعذّر إكمال إعادة تسمية انقطعت أو إلغاؤها.</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) were moved; the details say where.</source>
        <translation>
            <numerusform>نُقل %n ملف؛ تذكر التفاصيل إلى أين.</numerusform>
            <numerusform>نُقل ملف واحد؛ تذكر التفاصيل إلى أين.</numerusform>
            <numerusform>نُقل ملفان؛ تذكر التفاصيل إلى أين.</numerusform>
            <numerusform>نُقلت %n ملفات؛ تذكر التفاصيل إلى أين.</numerusform>
            <numerusform>نُقل %n ملفًا؛ تذكر التفاصيل إلى أين.</numerusform>
            <numerusform>نُقل %n ملف؛ تذكر التفاصيل إلى أين.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) now have their new names and the others their old ones, as other files hold names the rest need; the details name each.</source>
        <translation>
            <numerusform>أصبح لـ %n ملف أسماؤها الجديدة وللبقية أسماؤها القديمة، لأن ملفات أخرى تحمل أسماء تحتاجها البقية؛ تذكر التفاصيل كل ملف.</numerusform>
            <numerusform>أصبح لملف واحد اسمه الجديد وللبقية أسماؤها القديمة، لأن ملفات أخرى تحمل أسماء تحتاجها البقية؛ تذكر التفاصيل كل ملف.</numerusform>
            <numerusform>أصبح لملفين اسماهما الجديدان وللبقية أسماؤها القديمة، لأن ملفات أخرى تحمل أسماء تحتاجها البقية؛ تذكر التفاصيل كل ملف.</numerusform>
            <numerusform>أصبح لـ %n ملفات أسماؤها الجديدة وللبقية أسماؤها القديمة، لأن ملفات أخرى تحمل أسماء تحتاجها البقية؛ تذكر التفاصيل كل ملف.</numerusform>
            <numerusform>أصبح لـ %n ملفًا أسماؤها الجديدة وللبقية أسماؤها القديمة، لأن ملفات أخرى تحمل أسماء تحتاجها البقية؛ تذكر التفاصيل كل ملف.</numerusform>
            <numerusform>أصبح لـ %n ملف أسماؤها الجديدة وللبقية أسماؤها القديمة، لأن ملفات أخرى تحمل أسماء تحتاجها البقية؛ تذكر التفاصيل كل ملف.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n record(s) of them were damaged and were read as far as they could be.</source>
        <translation>
            <numerusform>كان %n سجل منها تالفًا فقُرئت إلى أبعد حد ممكن.</numerusform>
            <numerusform>كان سجل واحد منها تالفًا فقُرئ إلى أبعد حد ممكن.</numerusform>
            <numerusform>كان سجلان منها تالفين فقُرئا إلى أبعد حد ممكن.</numerusform>
            <numerusform>كانت %n سجلات منها تالفة فقُرئت إلى أبعد حد ممكن.</numerusform>
            <numerusform>كان %n سجلًا منها تالفًا فقُرئت إلى أبعد حد ممكن.</numerusform>
            <numerusform>كان %n سجل منها تالفًا فقُرئت إلى أبعد حد ممكن.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) were not renamed: another program moved or deleted their folder, or another folder of the rename, while it ran, so the rename stopped.</source>
        <translation>
            <numerusform>لم يُغيَّر اسم %n ملف: نقل برنامج آخر مجلدها، أو مجلدًا آخر من إعادة التسمية، أو حذفه أثناء عملها، فتوقفت إعادة التسمية.</numerusform>
            <numerusform>لم يُغيَّر اسم ملف واحد: نقل برنامج آخر مجلده، أو مجلدًا آخر من إعادة التسمية، أو حذفه أثناء عملها، فتوقفت إعادة التسمية.</numerusform>
            <numerusform>لم يُغيَّر اسم ملفين: نقل برنامج آخر مجلدهما، أو مجلدًا آخر من إعادة التسمية، أو حذفه أثناء عملها، فتوقفت إعادة التسمية.</numerusform>
            <numerusform>لم يُغيَّر اسم %n ملفات: نقل برنامج آخر مجلدها، أو مجلدًا آخر من إعادة التسمية، أو حذفه أثناء عملها، فتوقفت إعادة التسمية.</numerusform>
            <numerusform>لم يُغيَّر اسم %n ملفًا: نقل برنامج آخر مجلدها، أو مجلدًا آخر من إعادة التسمية، أو حذفه أثناء عملها، فتوقفت إعادة التسمية.</numerusform>
            <numerusform>لم يُغيَّر اسم %n ملف: نقل برنامج آخر مجلدها، أو مجلدًا آخر من إعادة التسمية، أو حذفه أثناء عملها، فتوقفت إعادة التسمية.</numerusform>
        </translation>
    </message>
    <message>
        <source>Stop Looking</source>
        <translation>التوقف عن البحث</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) had their new names before it stopped.</source>
        <translation>
            <numerusform>كان لـ %n ملف أسماؤها الجديدة قبل أن تتوقف.</numerusform>
            <numerusform>كان لملف واحد اسمه الجديد قبل أن تتوقف.</numerusform>
            <numerusform>كان لملفين اسماهما الجديدان قبل أن تتوقف.</numerusform>
            <numerusform>كان لـ %n ملفات أسماؤها الجديدة قبل أن تتوقف.</numerusform>
            <numerusform>كان لـ %n ملفًا أسماؤها الجديدة قبل أن تتوقف.</numerusform>
            <numerusform>كان لـ %n ملف أسماؤها الجديدة قبل أن تتوقف.</numerusform>
        </translation>
    </message>
    <message>
        <source>The folder %1 was not found again.</source>
        <translation>لم يُعثر على المجلد %1 مرة أخرى.</translation>
    </message>
    <message>
        <source>The folder %1 is now %2; the files are there.</source>
        <translation>أصبح المجلد %1 الآن %2؛ الملفات هناك.</translation>
    </message>
</context>
<context>
    <name>IQImageSavingHelper</name>
    <message>
        <source>Its colour profile of %1 MB is more than a %2 file holds and was left out.</source>
        <translation>ملف تعريف الألوان الخاص بها بحجم %1 ميغابايت أكبر مما يتسع له ملف %2، لذلك تم حذفه.</translation>
    </message>
    <message numerus="yes">
        <source>The picture is %1 x %2 pixels, too large for a %3 file: it holds at most %Ln pixels on each side.</source>
        <translation>
            <numerusform>حجم الصورة %1 x %2 بكسل، وهي أكبر من أن يحملها ملف %3: يحمل %Ln بكسل على الأكثر في كل جانب.</numerusform>
            <numerusform>حجم الصورة %1 x %2 بكسل، وهي أكبر من أن يحملها ملف %3: يحمل %Ln بكسل على الأكثر في كل جانب.</numerusform>
            <numerusform>حجم الصورة %1 x %2 بكسل، وهي أكبر من أن يحملها ملف %3: يحمل %Ln بكسل على الأكثر في كل جانب.</numerusform>
            <numerusform>حجم الصورة %1 x %2 بكسل، وهي أكبر من أن يحملها ملف %3: يحمل %Ln بكسل على الأكثر في كل جانب.</numerusform>
            <numerusform>حجم الصورة %1 x %2 بكسل، وهي أكبر من أن يحملها ملف %3: يحمل %Ln بكسل على الأكثر في كل جانب.</numerusform>
            <numerusform>حجم الصورة %1 x %2 بكسل، وهي أكبر من أن يحملها ملف %3: يحمل %Ln بكسل على الأكثر في كل جانب.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>IQImageStampFrame</name>
    <message>
        <source>Select Stamp</source>
        <translation>تحديد علامة مائية</translation>
    </message>
    <message>
        <source>Remove Stamp</source>
        <translation>إزالة العلامة المائية</translation>
    </message>
    <message>
        <source>IDS_IMAGE_OPACITY</source>
        <translation>العتامة:</translation>
    </message>
    <message>
        <source>IDS_IMAGE_SCALE</source>
        <translation>المقياس:</translation>
    </message>
    <message>
        <source>of image width</source>
        <translation>من عرض الصورة</translation>
    </message>
    <message>
        <source>of image height</source>
        <translation>من ارتفاع الصورة</translation>
    </message>
    <message>
        <source>of stamp</source>
        <translation>من العلامة المائية</translation>
    </message>
    <message>
        <source>IDS_IMAGE_ANGEL</source>
        <translation>الزاوية:</translation>
    </message>
    <message>
        <source>IDS_IMAGE_POSITION</source>
        <translation>الموضع:</translation>
    </message>
    <message>
        <source>IDS_TOP_LEFT</source>
        <translation>أعلى اليسار</translation>
    </message>
    <message>
        <source>IDS_BOTTOM_LEFT</source>
        <translation>أسفل اليسار</translation>
    </message>
    <message>
        <source>IDS_CENTER</source>
        <translation>الوسط</translation>
    </message>
    <message>
        <source>IDS_TOP_RIGHT</source>
        <translation>أعلى اليمين</translation>
    </message>
    <message>
        <source>IDS_BOTTOM_RIGHT</source>
        <translation>أسفل اليمين</translation>
    </message>
    <message>
        <source>IDS_TOP_MIDDLE</source>
        <translation>أعلى الوسط</translation>
    </message>
    <message>
        <source>IDS_BOTTOM_CENTER</source>
        <translation>أسفل الوسط</translation>
    </message>
    <message>
        <source>IDS_CUSTOM</source>
        <translation>مخصص</translation>
    </message>
    <message>
        <source>IDS_X</source>
        <translation>س:</translation>
    </message>
    <message>
        <source>IDS_Y</source>
        <translation>ص:</translation>
    </message>
    <message>
        <source>IDS_OPEN_FAILED</source>
        <translation>فشل الفتح.</translation>
    </message>
</context>
<context>
    <name>IQLocaleTexts</name>
    <message numerus="yes">
        <source>%n bytes</source>
        <translation>
            <numerusform>%n بايت</numerusform>
            <numerusform>بايت واحد</numerusform>
            <numerusform>بايتان</numerusform>
            <numerusform>%n بايتات</numerusform>
            <numerusform>%n بايت</numerusform>
            <numerusform>%n بايت</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>IQOutputFile</name>
    <message>
        <source>The file could not be written completely.</source>
        <translation>تعذّرت كتابة الملف بالكامل.</translation>
    </message>
    <message>
        <source>The temporary file cannot be locked: %1</source>
        <translation>تعذّر قفل الملف المؤقت: %1</translation>
    </message>
</context>
<context>
    <name>IQOutputReport</name>
    <message>
        <source>The file cannot be read.</source>
        <translation>لا يمكن قراءة الملف.</translation>
    </message>
    <message>
        <source>This format cannot be written here.</source>
        <translation>لا يمكن كتابة هذا التنسيق هنا.</translation>
    </message>
    <message>
        <source>A GIF needs at least 16 pixels on each side.</source>
        <translation>يحتاج ملف GIF إلى 16 بكسل على الأقل في كل جانب.</translation>
    </message>
    <message>
        <source>The converted image could not be written.</source>
        <translation>تعذرت كتابة الصورة المحولة.</translation>
    </message>
    <message>
        <source>... and %1 more (see the details).</source>
        <translation>... و%1 أخرى (راجع التفاصيل).</translation>
    </message>
</context>
<context>
    <name>IQReadableFile</name>
    <message>
        <source>This is a folder, not an image file.</source>
        <translation>هذا مجلد وليس ملف صورة.</translation>
    </message>
    <message>
        <source>This is a pipe, socket or device, not an image file.</source>
        <translation>هذا أنبوب أو مقبس أو جهاز وليس ملف صورة.</translation>
    </message>
</context>
<context>
    <name>IQRenameFrame</name>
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
        <source>IDS_BASIC_START_WITH</source>
        <translation>البدء من:</translation>
    </message>
    <message>
        <source>Original name</source>
        <translation>الاسم الأصلي</translation>
    </message>
</context>
<context>
    <name>IQRenameJournal</name>
    <message>
        <source>too many files for one rename</source>
        <translation>ملفات كثيرة جدًا لإعادة تسمية واحدة</translation>
    </message>
    <message>
        <source>the folder cannot be made</source>
        <translation>لا يمكن إنشاء المجلد</translation>
    </message>
</context>
<context>
    <name>IQResizeFrame</name>
    <message>
        <source>IDS_MODE</source>
        <translation>الوضع:</translation>
    </message>
    <message>
        <source>IDS_BY_WIDTH</source>
        <translation>حسب العرض</translation>
    </message>
    <message>
        <source>IDS_BY_HEIGHT</source>
        <translation>حسب الارتفاع</translation>
    </message>
    <message>
        <source>IDS_BY_PERCENTAGE</source>
        <translation>نسبة مئوية</translation>
    </message>
    <message>
        <source>IDS_FREE</source>
        <translation>حر</translation>
    </message>
    <message>
        <source>IDS_WIDTH</source>
        <translation>العرض:</translation>
    </message>
    <message>
        <source>IDS_PIXEL</source>
        <translation>بكسل</translation>
    </message>
    <message>
        <source>IDS_HEIGHT</source>
        <translation>الارتفاع:</translation>
    </message>
    <message>
        <source>IDS_RESOLUTION</source>
        <translation>الدقة:</translation>
    </message>
    <message>
        <source>IDS_RESOLUTION_DPI</source>
        <translation>بكسل/بوصة</translation>
    </message>
    <message>
        <source>IDS_ENLARGE_SMALL</source>
        <translation>تكبير الصور الصغيرة</translation>
    </message>
    <message>
        <source>IDS_PERCENTAGE</source>
        <translation>النسبة المئوية:</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
</context>
<context>
    <name>IQRotateFrame</name>
    <message>
        <source>Rotate:</source>
        <translation>التدوير:</translation>
    </message>
    <message>
        <source>Flip:</source>
        <translation>القلب:</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>أفقي</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>عمودي</translation>
    </message>
    <message>
        <source>IDS_BASIC_ROTATE_NO</source>
        <translation>بلا</translation>
    </message>
    <message>
        <source>IDS_BASIC_ROTATE_LEFT</source>
        <translation>تدوير لليسار</translation>
    </message>
    <message>
        <source>IDS_BASIC_ROTATE_RIGHT</source>
        <translation>تدوير لليمين</translation>
    </message>
    <message>
        <source>180</source>
        <translation>180°</translation>
    </message>
</context>
<context>
    <name>IQTextFrame</name>
    <message>
        <source>of image width</source>
        <translation>من عرض الصورة</translation>
    </message>
    <message>
        <source>IDS_TEXT_FONT</source>
        <translation>الخط:</translation>
    </message>
    <message>
        <source>IDS_STYLE</source>
        <translation>النمط:</translation>
    </message>
    <message>
        <source>IDS_NORMAL</source>
        <translation>عادي</translation>
    </message>
    <message>
        <source>IDS_BOLD</source>
        <translation>عريض</translation>
    </message>
    <message>
        <source>IDS_ITALIC</source>
        <translation>مائل</translation>
    </message>
    <message>
        <source>IDS_TEXT_COLOR</source>
        <translation>اللون:</translation>
    </message>
    <message>
        <source>IDS_OPACITY</source>
        <translation>العتامة:</translation>
    </message>
    <message>
        <source>IDS_TEXT_SIZE</source>
        <translation>الحجم:</translation>
    </message>
    <message>
        <source>IDS_AUTO</source>
        <translation>تلقائي</translation>
    </message>
    <message>
        <source>IDS_FREE</source>
        <translation>حر</translation>
    </message>
    <message>
        <source>IDS_TEXT_ANGEL</source>
        <translation>الزاوية:</translation>
    </message>
    <message>
        <source>IDS_TEXT_POSITION</source>
        <translation>الموضع:</translation>
    </message>
    <message>
        <source>IDS_TOP_LEFT</source>
        <translation>أعلى اليسار</translation>
    </message>
    <message>
        <source>IDS_BOTTOM_LEFT</source>
        <translation>أسفل اليسار</translation>
    </message>
    <message>
        <source>IDS_CENTER</source>
        <translation>الوسط</translation>
    </message>
    <message>
        <source>IDS_TOP_RIGHT</source>
        <translation>أعلى اليمين</translation>
    </message>
    <message>
        <source>IDS_BOTTOM_RIGHT</source>
        <translation>أسفل اليمين</translation>
    </message>
    <message>
        <source>IDS_TOP_MIDDLE</source>
        <translation>أعلى الوسط</translation>
    </message>
    <message>
        <source>IDS_BOTTOM_CENTER</source>
        <translation>أسفل الوسط</translation>
    </message>
    <message>
        <source>IDS_CUSTOM</source>
        <translation>مخصص</translation>
    </message>
    <message>
        <source>IDS_X</source>
        <translation>س:</translation>
    </message>
    <message>
        <source>IDS_Y</source>
        <translation>ص:</translation>
    </message>
</context>
<context>
    <name>IQWebpSavingHelper</name>
    <message>
        <source>There is not enough memory to encode the VovU file.</source>
        <translation>لا توجد ذاكرة كافية لترميز ملف VovU.</translation>
    </message>
    <message>
        <source>The VovU encoder cannot encode this picture.</source>
        <translation>لا يستطيع مرمّز VovU ترميز هذه الصورة.</translation>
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
    <name>IQWorkerProgress</name>
    <message>
        <source>Stopping...</source>
        <translation>جارٍ الإيقاف...</translation>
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
        <translation>R:</translation>
    </message>
    <message>
        <source>G:</source>
        <translation>G:</translation>
    </message>
    <message>
        <source>B:</source>
        <translation>B:</translation>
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
    <message>
        <source>IDS_SELECT_WATERMARK</source>
        <translation>تحديد علامة مائية</translation>
    </message>
    <message>
        <source>Cannot write %1</source>
        <translation>تعذّرت الكتابة إلى %1</translation>
    </message>
    <message>
        <source>All Images</source>
        <translation>جميع الصور</translation>
    </message>
</context>
<context>
    <name>QSettingsFrame</name>
    <message>
        <source>Add Preset</source>
        <translation>إضافة إعداد مسبق</translation>
    </message>
    <message>
        <source>Remove Preset</source>
        <translation>إزالة الإعداد المسبق</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>مخصص</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>افتراضي</translation>
    </message>
    <message>
        <source>Presets are unavailable: the preset database cannot be opened.</source>
        <translation>الإعدادات المسبقة غير متاحة: تعذّر فتح قاعدة بيانات الإعدادات المسبقة.</translation>
    </message>
    <message>
        <source>This preset no longer exists.</source>
        <translation>لم يعد هذا الإعداد المسبق موجودًا.</translation>
    </message>
    <message>
        <source>This preset is damaged and cannot be loaded.</source>
        <translation>هذا الإعداد المسبق تالف ولا يمكن تحميله.</translation>
    </message>
    <message>
        <source>Save Preset</source>
        <translation>حفظ الإعداد المسبق</translation>
    </message>
    <message>
        <source>Please input preset name:</source>
        <translation>يُرجى إدخال اسم الإعداد المسبق:</translation>
    </message>
    <message>
        <source>Please input preset name.</source>
        <translation>يُرجى إدخال اسم الإعداد المسبق.</translation>
    </message>
    <message>
        <source>A preset with this name already exists.</source>
        <translation>يوجد إعداد مسبق بهذا الاسم بالفعل.</translation>
    </message>
    <message>
        <source>The preset could not be saved.</source>
        <translation>تعذّر حفظ الإعداد المسبق.</translation>
    </message>
    <message>
        <source>Do you want to remove this preset?</source>
        <translation>هل تريد إزالة هذا الإعداد المسبق؟</translation>
    </message>
    <message>
        <source>The preset could not be removed.</source>
        <translation>تعذّرت إزالة الإعداد المسبق.</translation>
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
