<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name>FileInfoFrame</name>
    <message>
        <source>File name</source>
        <translation>檔案名稱</translation>
    </message>
    <message>
        <source>Document Type</source>
        <translation>文件類型</translation>
    </message>
    <message>
        <source>File size</source>
        <translation>檔案大小</translation>
    </message>
    <message>
        <source>File creation</source>
        <translation>建立時間</translation>
    </message>
    <message>
        <source>File modification</source>
        <translation>修改時間</translation>
    </message>
    <message>
        <source>Image size</source>
        <translation>圖片大小</translation>
    </message>
    <message>
        <source>Maker</source>
        <translation>製造商</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>型號</translation>
    </message>
    <message>
        <source>Exposure Time</source>
        <translation>曝光時間</translation>
    </message>
    <message>
        <source>F Number</source>
        <translation>光圈值</translation>
    </message>
    <message>
        <source>ISO</source>
        <translation>ISO</translation>
    </message>
    <message>
        <source>Flash</source>
        <translation>閃光燈</translation>
    </message>
    <message>
        <source>Focal Length</source>
        <translation>焦距</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>預覽</translation>
    </message>
    <message>
        <source>Histogram</source>
        <translation>色階分佈圖</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>內容</translation>
    </message>
    <message>
        <source>Animation</source>
        <translation>動畫</translation>
    </message>
    <message>
        <source>IDS_PIX</source>
        <translation>像素</translation>
    </message>
</context>
<context>
    <name>IQAnimationBound</name>
    <message numerus="yes">
        <source>The animation is too large to convert: %Ln frames of %1 x %2 pixels. At most %3 megapixels can be converted for all frames together.</source>
        <translation>
            <numerusform>動畫太大，無法轉換：%Ln 個 %1 x %2 像素的影格。所有影格合計最多只能轉換 %3 百萬像素。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>IQBatchConversion</name>
    <message>
        <source>Batch conversion stopped. Files written before the stop: %1.</source>
        <translation>批次轉換已停止。停止前寫入的檔案：%1。</translation>
    </message>
    <message>
        <source>Batch conversion finished. Converted: %1 of %2. Files written: %3.</source>
        <translation>批次轉換已完成。已轉換：%1 / %2。寫入的檔案：%3。</translation>
    </message>
    <message>
        <source>%1 holds only the frames written before the stop.</source>
        <translation>%1 僅包含停止前寫入的影格。</translation>
    </message>
    <message>
        <source>Not converted:</source>
        <translation>未轉換：</translation>
    </message>
    <message>
        <source>Not converted, or converted from damaged files:</source>
        <translation>未轉換，或由損壞的檔案轉換：</translation>
    </message>
    <message>
        <source>Converted from damaged files:</source>
        <translation>由損壞的檔案轉換：</translation>
    </message>
</context>
<context>
    <name>IQBatchDialog</name>
    <message>
        <source>Compression:</source>
        <translation>壓縮：</translation>
    </message>
    <message>
        <source>LZW</source>
        <translation>LZW</translation>
    </message>
    <message>
        <source>Batch Convert</source>
        <translation>批次轉換</translation>
    </message>
    <message>
        <source>IDS_OUTPUT</source>
        <translation>輸出：</translation>
    </message>
    <message>
        <source>IDS_SELECT</source>
        <translation>選取</translation>
    </message>
    <message>
        <source>IDS_FORMAT</source>
        <translation>格式：</translation>
    </message>
    <message>
        <source>IDS_CANCEL</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>IDS_CONVERT</source>
        <translation>轉換</translation>
    </message>
    <message>
        <source>IDS_OVERWRITE</source>
        <translation>覆寫現有檔案</translation>
    </message>
    <message>
        <source>IDS_QUALITY</source>
        <translation>品質：</translation>
    </message>
    <message>
        <source>IDS_DURATION</source>
        <translation>持續時間：</translation>
    </message>
    <message>
        <source>File</source>
        <translation>檔案</translation>
    </message>
    <message>
        <source>Image Type</source>
        <translation>圖片類型</translation>
    </message>
    <message>
        <source>Image Size</source>
        <translation>圖片大小</translation>
    </message>
    <message>
        <source>IDS_DIRECTORY_NOT_EXIST</source>
        <translation>選取的資料夾不存在。</translation>
    </message>
    <message>
        <source>IDS_DIRECTORY_NOT_WRITEABLE</source>
        <translation>您選取的資料夾沒有寫入權限。</translation>
    </message>
    <message>
        <source>not converted: %1</source>
        <translation>不會轉換：%1</translation>
    </message>
    <message numerus="yes">
        <source>%1 … %2 (%n files)</source>
        <translation>
            <numerusform>%1 … %2（%n 個檔案）</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>IQBatchOptionFrame</name>
    <message>
        <source>Presets</source>
        <translation>預設集</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>選項</translation>
    </message>
    <message>
        <source>IDS_BASIC_RENAME</source>
        <translation>重新命名</translation>
    </message>
    <message>
        <source>IDS_RESIZE_UPPER</source>
        <translation>調整大小</translation>
    </message>
    <message>
        <source>Rotate &amp; Flip</source>
        <translation>旋轉與翻轉</translation>
    </message>
    <message>
        <source>IDS_TEXT_STAMP</source>
        <translation>文字浮水印</translation>
    </message>
    <message>
        <source>IDS_IMAGE_STAMP</source>
        <translation>圖片浮水印</translation>
    </message>
    <message>
        <source>IDS_BASIC_BORDER</source>
        <translation>邊框</translation>
    </message>
</context>
<context>
    <name>IQBatchRenameDialog</name>
    <message>
        <source>Option:</source>
        <translation>選項：</translation>
    </message>
    <message>
        <source>Rename files directly.</source>
        <translation>直接重新命名檔案。</translation>
    </message>
    <message>
        <source>Rename and copy files to folder.</source>
        <translation>重新命名並將檔案複製到資料夾。</translation>
    </message>
    <message>
        <source>Batch Rename</source>
        <translation>批次重新命名</translation>
    </message>
    <message>
        <source>IDS_SELECT</source>
        <translation>選取</translation>
    </message>
    <message>
        <source>IDS_BASIC_PREFIX</source>
        <translation>前綴：</translation>
    </message>
    <message>
        <source>IDS_BASIC_SUFFIX</source>
        <translation>後綴：</translation>
    </message>
    <message>
        <source>IDS_BASIC_NEWNAME</source>
        <translation>新名稱：</translation>
    </message>
    <message>
        <source>Original name</source>
        <translation>原始名稱</translation>
    </message>
    <message>
        <source>IDS_BASIC_START_WITH</source>
        <translation>起始編號：</translation>
    </message>
    <message>
        <source>IDS_CANCEL</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>重新命名</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名稱</translation>
    </message>
    <message>
        <source>New name</source>
        <translation>新名稱</translation>
    </message>
    <message>
        <source>IDS_DIRECTORY_NOT_EXIST</source>
        <translation>選取的資料夾不存在。</translation>
    </message>
    <message>
        <source>IDS_DIRECTORY_NOT_WRITEABLE</source>
        <translation>您選取的資料夾沒有寫入權限。</translation>
    </message>
    <message>
        <source>A file of this name already exists; the next free name is used.</source>
        <translation>已有同名的檔案；將使用下一個可用的名稱。</translation>
    </message>
</context>
<context>
    <name>IQBatchSourceCheck</name>
    <message>
        <source>The new name, prefix or suffix holds a folder separator.</source>
        <translation>新名稱、前置詞或後置詞含有資料夾分隔符號。</translation>
    </message>
    <message>
        <source>The file cannot be read as an image.</source>
        <translation>無法將此檔案讀取為圖片。</translation>
    </message>
    <message numerus="yes">
        <source>The file holds %Ln frames; at most %1 are written as separate pictures. Convert it to GIF or VovU to keep it as an animation.</source>
        <translation>
            <numerusform>此檔案含有 %Ln 個影格；最多只能將 %1 個寫成個別的圖片。請轉換為 GIF 或 VovU 以保留動畫。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>IQBorderFrame</name>
    <message>
        <source>IDS_BORDER_WIDTH</source>
        <translation>寬度：</translation>
    </message>
    <message>
        <source>IDS_PIXEL</source>
        <translation>像素</translation>
    </message>
    <message>
        <source>IDS_BORDER_COLOR</source>
        <translation>顏色：</translation>
    </message>
    <message>
        <source>IDS_OPACITY</source>
        <translation>不透明度：</translation>
    </message>
</context>
<context>
    <name>IQChildReader</name>
    <message numerus="yes">
        <source>The file could not be read within %n seconds.</source>
        <translation>
            <numerusform>無法在 %n 秒內讀取此檔案。</numerusform>
        </translation>
    </message>
    <message>
        <source>The file needs more than %1 MB to be read.</source>
        <translation>讀取此檔案需要超過 %1 MB。</translation>
    </message>
    <message>
        <source>The reader failed on this file.</source>
        <translation>讀取器無法處理此檔案。</translation>
    </message>
    <message>
        <source>The reader for this kind of file could not be started.</source>
        <translation>無法啟動此類檔案的讀取器。</translation>
    </message>
</context>
<context>
    <name>IQConvertThread</name>
    <message>
        <source>No output folder is chosen.</source>
        <translation>尚未選擇輸出資料夾。</translation>
    </message>
    <message>
        <source>The image needs more than %1 MB of memory to be read.</source>
        <translation>讀取此圖片需要超過 %1 MB 的記憶體。</translation>
    </message>
    <message>
        <source>This format is not written in a batch.</source>
        <translation>批次處理不會寫入此格式。</translation>
    </message>
    <message>
        <source>The converted file cannot be written.</source>
        <translation>無法寫入轉換後的檔案。</translation>
    </message>
    <message>
        <source>The converted file cannot be written: %1</source>
        <translation>無法寫入轉換後的檔案：%1</translation>
    </message>
    <message>
        <source>A GIF needs at least 16 pixels on each side.</source>
        <translation>GIF 的每一邊至少需要 16 像素。</translation>
    </message>
    <message numerus="yes">
        <source>%n of %1 frames cannot be read and are left out.</source>
        <translation>
            <numerusform>%1 個影格中有 %n 個無法讀取，已略過。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>IQCropDialog</name>
    <message>
        <source>Crop</source>
        <translation>裁切</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>選取範圍</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>寬度：</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>高度：</translation>
    </message>
    <message>
        <source>X:</source>
        <translation>X：</translation>
    </message>
    <message>
        <source>Y:</source>
        <translation>Y：</translation>
    </message>
    <message>
        <source>Ratio</source>
        <translation>比例</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>儲存</translation>
    </message>
    <message>
        <source>Free</source>
        <translation>自由</translation>
    </message>
    <message>
        <source>Square</source>
        <translation>正方形</translation>
    </message>
</context>
<context>
    <name>IQDecodeDamage</name>
    <message>
        <source>The file is damaged: part of the picture is missing.</source>
        <translation>檔案已損壞：圖片有一部分遺失。</translation>
    </message>
</context>
<context>
    <name>IQEditingFrame</name>
    <message>
        <source>The current file cannot be opened. It is either damaged or unsupported.</source>
        <translation>無法開啟目前的檔案。檔案可能已損毀或不受支援。</translation>
    </message>
    <message>
        <source>Batch Convert</source>
        <translation>批次轉換</translation>
    </message>
    <message>
        <source>IDS_BACK</source>
        <translation>返回</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>匯入</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>移除</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>匯出</translation>
    </message>
    <message>
        <source>Export PDF</source>
        <translation>匯出 PDF</translation>
    </message>
    <message>
        <source>Icon Composer</source>
        <translation>圖示編輯器</translation>
    </message>
    <message>
        <source>AI Super Resolution</source>
        <translation>AI 超解析度</translation>
    </message>
    <message>
        <source>Crop</source>
        <translation>裁切</translation>
    </message>
    <message>
        <source>Press to show original image.</source>
        <translation>按住以顯示原始圖片。</translation>
    </message>
    <message>
        <source>IDS_PIX</source>
        <translation>像素</translation>
    </message>
    <message>
        <source>Are you sure you want to remove it? (The original file will be retained.)</source>
        <translation>確定要移除嗎？（原始檔案會保留。）</translation>
    </message>
    <message>
        <source>Do not show again</source>
        <translation>不再顯示</translation>
    </message>
    <message>
        <source>Failed to export file.</source>
        <translation>無法匯出檔案。</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>轉換</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>The width and height of the image are not equal, please resize it and try again.</source>
        <translation>圖片的寬度與高度不相等，請調整大小後再試一次。</translation>
    </message>
</context>
<context>
    <name>IQExportDialog</name>
    <message>
        <source>Compression:</source>
        <translation>壓縮：</translation>
    </message>
    <message>
        <source>LZW</source>
        <translation>LZW</translation>
    </message>
    <message>
        <source>ms</source>
        <translation>毫秒</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>匯出</translation>
    </message>
    <message>
        <source>IDS_OPTION</source>
        <translation>選項：</translation>
    </message>
    <message>
        <source>IDS_SELECT</source>
        <translation>選取</translation>
    </message>
    <message>
        <source>IDS_EXPORT_CURRENT_FRAME</source>
        <translation>匯出目前影格</translation>
    </message>
    <message>
        <source>IDS_EXPORT_ALL_FRAME</source>
        <translation>匯出所有影格</translation>
    </message>
    <message>
        <source>IDS_EXPORT_AS_ANIMATION</source>
        <translation>匯出動畫</translation>
    </message>
    <message>
        <source>IDS_FORMAT</source>
        <translation>格式：</translation>
    </message>
    <message>
        <source>IDS_CANCEL</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>IDS_EXPORT</source>
        <translation>匯出</translation>
    </message>
    <message>
        <source>IDS_QUALITY</source>
        <translation>品質：</translation>
    </message>
    <message>
        <source>IDS_DURATION</source>
        <translation>持續時間：</translation>
    </message>
    <message>
        <source>IDS_NAME</source>
        <translation>名稱：</translation>
    </message>
    <message>
        <source>IDS_OUTPUT</source>
        <translation>輸出：</translation>
    </message>
    <message>
        <source>IDS_APPLY_SETTINGS</source>
        <translation>套用轉換設定</translation>
    </message>
    <message>
        <source>IDS_DIRECTORY_NOT_EXIST</source>
        <translation>選取的資料夾不存在。</translation>
    </message>
    <message>
        <source>IDS_DIRECTORY_NOT_WRITEABLE</source>
        <translation>您選取的資料夾沒有寫入權限。</translation>
    </message>
    <message>
        <source>%1 already exists. Do you want to replace it?</source>
        <translation>%1 已存在。要取代它嗎？</translation>
    </message>
</context>
<context>
    <name>IQExportJob</name>
    <message>
        <source>Files written: %1.</source>
        <translation>寫入的檔案：%1。</translation>
    </message>
    <message>
        <source>Export finished.</source>
        <translation>匯出已完成。</translation>
    </message>
    <message>
        <source>The file could not be written: %1</source>
        <translation>無法寫入檔案：%1</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>IQFileCost</name>
    <message>
        <source>The image needs more than %1 MB of memory to be read.</source>
        <translation>讀取此圖片需要超過 %1 MB 的記憶體。</translation>
    </message>
    <message>
        <source>The image holds far more picture data than its size needs, so it is not read.</source>
        <translation>此圖片所含的影像資料遠多於其尺寸所需，因此不予讀取。</translation>
    </message>
    <message numerus="yes">
        <source>The JPEG file is made of more than %n scans, far more than a picture needs, so it is not read.</source>
        <translation>
            <numerusform>此 JPEG 檔案由超過 %n 次掃描組成，遠多於一張圖片所需，因此不予讀取。</numerusform>
        </translation>
    </message>
    <message>
        <source>The compressed SVG file unpacks to more than %1 MB, so it is not read.</source>
        <translation>此壓縮 SVG 檔案解壓後超過 %1 MB，因此不予讀取。</translation>
    </message>
    <message>
        <source>The MNG file draws more than %1 megapixels without a pause (its pictures and loops together), so it is not read.</source>
        <translation>此 MNG 檔案不停頓地繪製超過 %1 百萬像素（其圖片與迴圈合計），因此不予讀取。</translation>
    </message>
    <message numerus="yes">
        <source>The ICNS file is made of more than %n blocks, far more than an icon needs, so it is not read.</source>
        <translation>
            <numerusform>此 ICNS 檔案由超過 %n 個區塊組成，遠多於一個圖示所需，因此不予讀取。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The ICO file lists more than %n pictures, far more than an icon needs, so it is not read.</source>
        <translation>
            <numerusform>此 ICO 檔案列出超過 %n 張圖片，遠多於一個圖示所需，因此不予讀取。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>A page of the TIFF file is made of JPEG strips or tiles that together have more scans than the %n a picture of its size may have, so it is not read.</source>
        <translation>
            <numerusform>此 TIFF 檔案的某一頁由 JPEG 條帶或圖塊組成，其掃描次數合計超過該尺寸圖片所允許的數量（最多 %n），因此不予讀取。</numerusform>
        </translation>
    </message>
    <message>
        <source>The image&apos;s texts, colour profiles and camera data come to at least %1 MB as they are read, more than the %2 MB a picture may carry, so it is not read.</source>
        <translation>此圖片的文字、色彩描述檔與相機資料在讀取時至少達 %1 MB，超過一張圖片可攜帶的 %2 MB，因此不予讀取。</translation>
    </message>
    <message>
        <source>The TIFF file is cut into %1 strips or tiles, far more than a picture of its size needs, so it is not read.</source>
        <translation>此 TIFF 檔案被切成 %1 個條帶或圖塊，遠多於這種尺寸的圖片所需，因此不予讀取。</translation>
    </message>
    <message>
        <source>One of the image&apos;s texts or camera data is larger than the %1 MB a reader takes in one piece, so it is not read.</source>
        <translation>此圖片的某段文字或相機資料大於讀取器一次可接受的 %1 MB，因此不予讀取。</translation>
    </message>
</context>
<context>
    <name>IQIconComposerDialog</name>
    <message>
        <source>Include icon size:</source>
        <translation>包含圖示大小：</translation>
    </message>
    <message>
        <source>Quality might be low.</source>
        <translation>品質可能較低。</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>儲存</translation>
    </message>
    <message>
        <source>Icon Composer</source>
        <translation>圖示編輯器</translation>
    </message>
    <message>
        <source>Save Icon</source>
        <translation>儲存圖示</translation>
    </message>
    <message>
        <source>Save failed.</source>
        <translation>儲存失敗。</translation>
    </message>
    <message>
        <source>IDS_PIX</source>
        <translation>像素</translation>
    </message>
</context>
<context>
    <name>IQImageBrowserFrame</name>
    <message>
        <source>Convert</source>
        <translation>轉換</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>匯入</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>移除</translation>
    </message>
    <message>
        <source>Batch Rename</source>
        <translation>批次重新命名</translation>
    </message>
    <message>
        <source>Convert Selected Images</source>
        <translation>轉換選取的圖片</translation>
    </message>
    <message>
        <source>Convert All Images</source>
        <translation>轉換所有圖片</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>重新命名</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message numerus="yes">
        <source>%n Photo(s)</source>
        <translation>
            <numerusform>%n 張相片</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 is still hidden as %2</source>
        <translation>%1 仍以 %2 隱藏</translation>
    </message>
    <message>
        <source>The record is kept as %1.</source>
        <translation>記錄已保留為 %1。</translation>
    </message>
    <message>
        <source>%1 → %2</source>
        <translation>%1 → %2</translation>
    </message>
    <message>
        <source>The record of a rename that was cut short was set aside unread, as it does not describe a rename this program made.</source>
        <translation>一次中斷的重新命名的記錄未經讀取即被擱置，因為它描述的並非本程式所做的重新命名。</translation>
    </message>
    <message>
        <source>No file was renamed: the plan that lets a rename cut short be finished or undone could not be saved in %1 (%2).</source>
        <translation>沒有檔案被重新命名：用來完成或復原中斷之重新命名的計畫無法儲存在 %1（%2）。</translation>
    </message>
    <message numerus="yes">
        <source>A rename that was cut short has been finished: %n file(s) were given their new names.</source>
        <translation>
            <numerusform>已完成一次中斷的重新命名：%n 個檔案已取得新名稱。</numerusform>
        </translation>
    </message>
    <message>
        <source>A rename was cut short after every file had its new name, so no file had to move.</source>
        <translation>重新命名在每個檔案都已取得新名稱後才中斷，因此沒有檔案需要移動。</translation>
    </message>
    <message numerus="yes">
        <source>A rename that was cut short has been undone: %n file(s) were given their old names back.</source>
        <translation>
            <numerusform>已復原一次中斷的重新命名：%n 個檔案已取回原本的名稱。</numerusform>
        </translation>
    </message>
    <message>
        <source>A rename was cut short before any file had moved, so no file had to move.</source>
        <translation>重新命名在任何檔案移動之前就已中斷，因此沒有檔案需要移動。</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>相片</translation>
    </message>
    <message numerus="yes">
        <source>%n renames were cut short.</source>
        <translation>
            <numerusform>有 %n 次重新命名被中斷。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) were given their new names.</source>
        <translation>
            <numerusform>%n 個檔案已取得新名稱。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) were given their old names back.</source>
        <translation>
            <numerusform>%n 個檔案已恢復原來的名稱。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n record(s) were set aside unread, as they do not describe a rename this program made.</source>
        <translation>
            <numerusform>%n 份記錄未經讀取即被擱置，因為它們描述的不是本程式所做的重新命名。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) could not be renamed.</source>
        <translation>
            <numerusform>%n 個檔案無法重新命名。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n of them stay under a hidden name until the next start or rename tries again to put them back.</source>
        <translation>
            <numerusform>其中 %n 個仍以隱藏名稱保留，直到下次啟動或重新命名時再試著把它們放回去。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) named in a record set aside stay under a hidden name; the details say where.</source>
        <translation>
            <numerusform>被擱置的記錄中列出的 %n 個檔案仍以隱藏名稱保留；詳細資料中列出了它們的位置。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) were not renamed as they were no longer there: another program moved or deleted them.</source>
        <translation>
            <numerusform>%n 個檔案未重新命名，因為它們已不在原處：另一個程式移動或刪除了它們。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) were not renamed as their new name would be longer than the file system allows.</source>
        <translation>
            <numerusform>%n 個檔案未重新命名，因為新名稱會超過檔案系統允許的長度。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) were not renamed as another file took their new name meanwhile.</source>
        <translation>
            <numerusform>%n 個檔案未重新命名，因為其間另一個檔案佔用了它們的新名稱。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) were not renamed as you have no rights to change their folder.</source>
        <translation>
            <numerusform>%n 個檔案未重新命名，因為您沒有變更其資料夾的權限。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) were not renamed as their folder is read-only.</source>
        <translation>
            <numerusform>%n 個檔案未重新命名，因為其資料夾為唯讀。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) were not renamed as the disk is full.</source>
        <translation>
            <numerusform>%n 個檔案未重新命名，因為磁碟已滿。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) were not renamed as the disk could not be read or written.</source>
        <translation>
            <numerusform>%n 個檔案未重新命名，因為無法讀取或寫入磁碟。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) were not renamed: %1.</source>
        <translation>
            <numerusform>%n 個檔案未重新命名：%1。</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 keeps its name</source>
        <translation>%1 保留原名稱</translation>
    </message>
    <message>
        <source>%1 is now %2</source>
        <translation>%1 現在是 %2</translation>
    </message>
    <message>
        <source>%1 was not found where it was; the next start or rename looks for it there again</source>
        <translation>在原來的位置找不到 %1；下次啟動或重新命名時會再到那裡尋找</translation>
    </message>
    <message>
        <source>%1 was found under none of its names</source>
        <translation>%1 在它的任何名稱下都找不到</translation>
    </message>
    <message>
        <source>%1 was found under none of its names; %2 may be it, saved over by another program</source>
        <translation>%1 在它的任何名稱下都找不到；%2 可能就是它，已被另一個程式覆寫儲存</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) were not found where they were, as their folder is gone, moved, empty or on a disk that is not mounted. The record is kept, and the next start or rename looks for them there again; the details say where they were.</source>
        <translation>
            <numerusform>在原來的位置找不到 %n 個檔案，因為它們的資料夾已不在、已移動、是空的，或在未掛載的磁碟上。記錄會保留，下次啟動或重新命名時會再到那裡尋找；詳細資料中列出了它們原來的位置。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) stay under a hidden name, as other files hold both their names; the next start or rename tries again.</source>
        <translation>
            <numerusform>%n 個檔案仍以隱藏名稱保留，因為其他檔案佔用了它們的兩個名稱；下次啟動或重新命名時會再試一次。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) are out of reach: another folder or disk now stands where their folder was. The record is kept, and the next start or rename looks for them there again; the details say where they were.</source>
        <translation>
            <numerusform>%n 個檔案無法觸及：它們的資料夾原本所在之處現在是另一個資料夾或磁碟。記錄會保留，下次啟動或重新命名時會再到那裡尋找它們；詳細資料中列出了它們原本的位置。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) stay under a hidden name, as their disk is read-only; the next start or rename tries again.</source>
        <translation>
            <numerusform>%n 個檔案仍以隱藏名稱保留，因為它們的磁碟為唯讀；下次啟動或重新命名時會再試一次。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) were found under none of their names: another program moved or deleted them; the details name them.</source>
        <translation>
            <numerusform>%n 個檔案在它們的任何名稱下都找不到：另一個程式移動或刪除了它們；詳細資料中列出了它們。</numerusform>
        </translation>
    </message>
    <message>
        <source>If their folder was deleted for good, Stop Looking sets the record aside.</source>
        <translation>如果它們的資料夾已永久刪除，「停止尋找」會擱置這份記錄。</translation>
    </message>
    <message>
        <source>The record of a rename that was cut short was damaged and was read as far as it could be; the files it had hidden were looked for by their hidden names.</source>
        <translation>一次中斷的重新命名的記錄已損毀，已盡可能讀取；它隱藏的檔案已依其隱藏名稱尋找。</translation>
    </message>
    <message>
        <source>A rename that was cut short could not be put right yet.</source>
        <translation>一次中斷的重新命名目前還無法修正。</translation>
    </message>
    <message>
        <source>A rename that was cut short could be neither finished nor undone.</source>
        <translation>一次中斷的重新命名既無法完成也無法復原。</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) were moved; the details say where.</source>
        <translation>
            <numerusform>已移動 %n 個檔案；詳細資料中列出了位置。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) now have their new names and the others their old ones, as other files hold names the rest need; the details name each.</source>
        <translation>
            <numerusform>%n 個檔案現在使用新名稱，其餘的使用舊名稱，因為其他檔案佔用了其餘檔案需要的名稱；詳細資料中逐一列出。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n record(s) of them were damaged and were read as far as they could be.</source>
        <translation>
            <numerusform>其中 %n 份記錄已損毀，已盡可能讀取。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) were not renamed: another program moved or deleted their folder, or another folder of the rename, while it ran, so the rename stopped.</source>
        <translation>
            <numerusform>%n 個檔案未重新命名：另一個程式在重新命名進行時移動或刪除了它們的資料夾或這次重新命名的另一個資料夾，因此重新命名已停止。</numerusform>
        </translation>
    </message>
    <message>
        <source>Stop Looking</source>
        <translation>停止尋找</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) had their new names before it stopped.</source>
        <translation>
            <numerusform>停止前已有 %n 個檔案使用了新名稱。</numerusform>
        </translation>
    </message>
    <message>
        <source>The folder %1 was not found again.</source>
        <translation>再也找不到資料夾 %1。</translation>
    </message>
    <message>
        <source>The folder %1 is now %2; the files are there.</source>
        <translation>資料夾 %1 現在是 %2；檔案都在那裡。</translation>
    </message>
</context>
<context>
    <name>IQImageSavingHelper</name>
    <message>
        <source>Its colour profile of %1 MB is more than a %2 file holds and was left out.</source>
        <translation>其 %1 MB 的色彩描述檔超過 %2 檔案所能容納的大小，因此已省略。</translation>
    </message>
    <message numerus="yes">
        <source>The picture is %1 x %2 pixels, too large for a %3 file: it holds at most %Ln pixels on each side.</source>
        <translation>
            <numerusform>圖片為 %1 x %2 像素，對 %3 檔案而言太大：每邊最多只能容納 %Ln 像素。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>IQImageStampFrame</name>
    <message>
        <source>Select Stamp</source>
        <translation>選取浮水印</translation>
    </message>
    <message>
        <source>Remove Stamp</source>
        <translation>移除浮水印</translation>
    </message>
    <message>
        <source>IDS_IMAGE_OPACITY</source>
        <translation>不透明度：</translation>
    </message>
    <message>
        <source>IDS_IMAGE_SCALE</source>
        <translation>縮放：</translation>
    </message>
    <message>
        <source>of image width</source>
        <translation>圖片寬度的比例</translation>
    </message>
    <message>
        <source>of image height</source>
        <translation>圖片高度的比例</translation>
    </message>
    <message>
        <source>of stamp</source>
        <translation>浮水印原始大小的比例</translation>
    </message>
    <message>
        <source>IDS_IMAGE_ANGEL</source>
        <translation>角度：</translation>
    </message>
    <message>
        <source>IDS_IMAGE_POSITION</source>
        <translation>位置：</translation>
    </message>
    <message>
        <source>IDS_TOP_LEFT</source>
        <translation>左上</translation>
    </message>
    <message>
        <source>IDS_BOTTOM_LEFT</source>
        <translation>左下</translation>
    </message>
    <message>
        <source>IDS_CENTER</source>
        <translation>置中</translation>
    </message>
    <message>
        <source>IDS_TOP_RIGHT</source>
        <translation>右上</translation>
    </message>
    <message>
        <source>IDS_BOTTOM_RIGHT</source>
        <translation>右下</translation>
    </message>
    <message>
        <source>IDS_TOP_MIDDLE</source>
        <translation>上方置中</translation>
    </message>
    <message>
        <source>IDS_BOTTOM_CENTER</source>
        <translation>下方置中</translation>
    </message>
    <message>
        <source>IDS_CUSTOM</source>
        <translation>自訂</translation>
    </message>
    <message>
        <source>IDS_X</source>
        <translation>X：</translation>
    </message>
    <message>
        <source>IDS_Y</source>
        <translation>Y：</translation>
    </message>
    <message>
        <source>IDS_OPEN_FAILED</source>
        <translation>開啟失敗。</translation>
    </message>
</context>
<context>
    <name>IQLocaleTexts</name>
    <message numerus="yes">
        <source>%n bytes</source>
        <translation>
            <numerusform>%n 位元組</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>IQOutputFile</name>
    <message>
        <source>The file could not be written completely.</source>
        <translation>無法完整寫入檔案。</translation>
    </message>
    <message>
        <source>The temporary file cannot be locked: %1</source>
        <translation>無法鎖定暫存檔：%1</translation>
    </message>
</context>
<context>
    <name>IQOutputReport</name>
    <message>
        <source>The file cannot be read.</source>
        <translation>無法讀取檔案。</translation>
    </message>
    <message>
        <source>This format cannot be written here.</source>
        <translation>此處無法寫入這種格式。</translation>
    </message>
    <message>
        <source>A GIF needs at least 16 pixels on each side.</source>
        <translation>GIF 的每一邊至少需要 16 像素。</translation>
    </message>
    <message>
        <source>The converted image could not be written.</source>
        <translation>無法寫入轉換後的圖片。</translation>
    </message>
    <message>
        <source>... and %1 more (see the details).</source>
        <translation>……以及另外 %1 個（請參閱詳細資料）。</translation>
    </message>
</context>
<context>
    <name>IQReadableFile</name>
    <message>
        <source>This is a folder, not an image file.</source>
        <translation>這是資料夾，不是影像檔案。</translation>
    </message>
    <message>
        <source>This is a pipe, socket or device, not an image file.</source>
        <translation>這是管道、通訊端或裝置，不是影像檔案。</translation>
    </message>
</context>
<context>
    <name>IQRenameFrame</name>
    <message>
        <source>IDS_BASIC_PREFIX</source>
        <translation>前綴：</translation>
    </message>
    <message>
        <source>IDS_BASIC_SUFFIX</source>
        <translation>後綴：</translation>
    </message>
    <message>
        <source>IDS_BASIC_NEWNAME</source>
        <translation>新名稱：</translation>
    </message>
    <message>
        <source>IDS_BASIC_START_WITH</source>
        <translation>起始編號：</translation>
    </message>
    <message>
        <source>Original name</source>
        <translation>原始名稱</translation>
    </message>
</context>
<context>
    <name>IQRenameJournal</name>
    <message>
        <source>too many files for one rename</source>
        <translation>單次重新命名的檔案過多</translation>
    </message>
    <message>
        <source>the folder cannot be made</source>
        <translation>無法建立資料夾</translation>
    </message>
</context>
<context>
    <name>IQResizeFrame</name>
    <message>
        <source>IDS_MODE</source>
        <translation>模式：</translation>
    </message>
    <message>
        <source>IDS_BY_WIDTH</source>
        <translation>依寬度</translation>
    </message>
    <message>
        <source>IDS_BY_HEIGHT</source>
        <translation>依高度</translation>
    </message>
    <message>
        <source>IDS_BY_PERCENTAGE</source>
        <translation>百分比</translation>
    </message>
    <message>
        <source>IDS_FREE</source>
        <translation>自由</translation>
    </message>
    <message>
        <source>IDS_WIDTH</source>
        <translation>寬度：</translation>
    </message>
    <message>
        <source>IDS_PIXEL</source>
        <translation>像素</translation>
    </message>
    <message>
        <source>IDS_HEIGHT</source>
        <translation>高度：</translation>
    </message>
    <message>
        <source>IDS_RESOLUTION</source>
        <translation>解析度：</translation>
    </message>
    <message>
        <source>IDS_RESOLUTION_DPI</source>
        <translation>像素/英吋</translation>
    </message>
    <message>
        <source>IDS_ENLARGE_SMALL</source>
        <translation>放大小圖片</translation>
    </message>
    <message>
        <source>IDS_PERCENTAGE</source>
        <translation>百分比：</translation>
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
        <translation>旋轉：</translation>
    </message>
    <message>
        <source>Flip:</source>
        <translation>翻轉：</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>水平</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>垂直</translation>
    </message>
    <message>
        <source>IDS_BASIC_ROTATE_NO</source>
        <translation>無</translation>
    </message>
    <message>
        <source>IDS_BASIC_ROTATE_LEFT</source>
        <translation>向左旋轉</translation>
    </message>
    <message>
        <source>IDS_BASIC_ROTATE_RIGHT</source>
        <translation>向右旋轉</translation>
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
        <translation>圖片寬度的比例</translation>
    </message>
    <message>
        <source>IDS_TEXT_FONT</source>
        <translation>字型：</translation>
    </message>
    <message>
        <source>IDS_STYLE</source>
        <translation>樣式：</translation>
    </message>
    <message>
        <source>IDS_NORMAL</source>
        <translation>標準</translation>
    </message>
    <message>
        <source>IDS_BOLD</source>
        <translation>粗體</translation>
    </message>
    <message>
        <source>IDS_ITALIC</source>
        <translation>斜體</translation>
    </message>
    <message>
        <source>IDS_TEXT_COLOR</source>
        <translation>顏色：</translation>
    </message>
    <message>
        <source>IDS_OPACITY</source>
        <translation>不透明度：</translation>
    </message>
    <message>
        <source>IDS_TEXT_SIZE</source>
        <translation>大小：</translation>
    </message>
    <message>
        <source>IDS_AUTO</source>
        <translation>自動</translation>
    </message>
    <message>
        <source>IDS_FREE</source>
        <translation>自由</translation>
    </message>
    <message>
        <source>IDS_TEXT_ANGEL</source>
        <translation>角度：</translation>
    </message>
    <message>
        <source>IDS_TEXT_POSITION</source>
        <translation>位置：</translation>
    </message>
    <message>
        <source>IDS_TOP_LEFT</source>
        <translation>左上</translation>
    </message>
    <message>
        <source>IDS_BOTTOM_LEFT</source>
        <translation>左下</translation>
    </message>
    <message>
        <source>IDS_CENTER</source>
        <translation>置中</translation>
    </message>
    <message>
        <source>IDS_TOP_RIGHT</source>
        <translation>右上</translation>
    </message>
    <message>
        <source>IDS_BOTTOM_RIGHT</source>
        <translation>右下</translation>
    </message>
    <message>
        <source>IDS_TOP_MIDDLE</source>
        <translation>上方置中</translation>
    </message>
    <message>
        <source>IDS_BOTTOM_CENTER</source>
        <translation>下方置中</translation>
    </message>
    <message>
        <source>IDS_CUSTOM</source>
        <translation>自訂</translation>
    </message>
    <message>
        <source>IDS_X</source>
        <translation>X：</translation>
    </message>
    <message>
        <source>IDS_Y</source>
        <translation>Y：</translation>
    </message>
</context>
<context>
    <name>IQWebpSavingHelper</name>
    <message>
        <source>There is not enough memory to encode the VovU file.</source>
        <translation>記憶體不足，無法編碼 VovU 檔案。</translation>
    </message>
    <message>
        <source>The VovU encoder cannot encode this picture.</source>
        <translation>VovU 編碼器無法編碼這張圖片。</translation>
    </message>
</context>
<context>
    <name>IQWizardFrame</name>
    <message>
        <source>Import</source>
        <translation>匯入</translation>
    </message>
    <message>
        <source>IDS_OR</source>
        <translation>或</translation>
    </message>
    <message>
        <source>IDS_DARGDROP</source>
        <translation>將相片拖曳到這裡</translation>
    </message>
</context>
<context>
    <name>IQWorkerProgress</name>
    <message>
        <source>Stopping...</source>
        <translation>正在停止…</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Menu</source>
        <translation>選單</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>最小化</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>還原</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>IDS_HELP</source>
        <translation>說明</translation>
    </message>
    <message>
        <source>IDS_MENU_ONLINE_HELP</source>
        <translation>線上說明</translation>
    </message>
    <message>
        <source>IDS_MENU_FAQ</source>
        <translation>產品常見問題</translation>
    </message>
    <message>
        <source>IDS_MENU_CCS</source>
        <translation>聯絡客戶服務</translation>
    </message>
    <message>
        <source>IDS_ABOUT</source>
        <translation>關於</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>語言</translation>
    </message>
    <message>
        <source>The language is switched successfully, please restart your application.</source>
        <translation>已成功切換語言，請重新啟動應用程式。</translation>
    </message>
    <message>
        <source>The program could not be restarted. The new language will be used the next time you start it.</source>
        <translation>無法重新啟動程式。下次啟動時將使用新的語言。</translation>
    </message>
</context>
<context>
    <name>PrintDialog</name>
    <message>
        <source>Print</source>
        <translation>列印</translation>
    </message>
    <message>
        <source>Printer:</source>
        <translation>印表機：</translation>
    </message>
    <message>
        <source>&lt;No printers found&gt;</source>
        <translation>&lt;找不到印表機&gt;</translation>
    </message>
    <message>
        <source>Page orientation:</source>
        <translation>頁面方向：</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>直向</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>橫向</translation>
    </message>
    <message>
        <source>Color mode:</source>
        <translation>色彩模式：</translation>
    </message>
    <message>
        <source>Grayscale</source>
        <translation>灰階</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>彩色</translation>
    </message>
    <message>
        <source>Fit to page</source>
        <translation>符合頁面大小</translation>
    </message>
    <message>
        <source>PDF</source>
        <translation>PDF</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Printing failed.</source>
        <translation>列印失敗。</translation>
    </message>
    <message>
        <source>The PDF file could not be written.</source>
        <translation>無法寫入 PDF 檔案。</translation>
    </message>
    <message>
        <source>Choose pdf location</source>
        <translation>選擇 PDF 儲存位置</translation>
    </message>
</context>
<context>
    <name>QColorWidget</name>
    <message>
        <source>Form</source>
        <translation>表單</translation>
    </message>
    <message>
        <source>Color:</source>
        <translation>顏色：</translation>
    </message>
    <message>
        <source>R:</source>
        <translation>R：</translation>
    </message>
    <message>
        <source>G:</source>
        <translation>G：</translation>
    </message>
    <message>
        <source>B:</source>
        <translation>B：</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Open File</source>
        <translation>開啟檔案</translation>
    </message>
    <message>
        <source>IDS_SELECT_FOLDER</source>
        <translation>選取資料夾</translation>
    </message>
    <message>
        <source>IDS_SAVE_FILE</source>
        <translation>儲存檔案</translation>
    </message>
    <message>
        <source>IDS_SELECT_WATERMARK</source>
        <translation>選取浮水印</translation>
    </message>
    <message>
        <source>Cannot write %1</source>
        <translation>無法寫入 %1</translation>
    </message>
    <message>
        <source>All Images</source>
        <translation>所有圖片</translation>
    </message>
</context>
<context>
    <name>QSettingsFrame</name>
    <message>
        <source>Add Preset</source>
        <translation>新增預設集</translation>
    </message>
    <message>
        <source>Remove Preset</source>
        <translation>移除預設集</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>自訂</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>預設值</translation>
    </message>
    <message>
        <source>Presets are unavailable: the preset database cannot be opened.</source>
        <translation>無法使用預設集：無法開啟預設集資料庫。</translation>
    </message>
    <message>
        <source>This preset no longer exists.</source>
        <translation>此預設集已不存在。</translation>
    </message>
    <message>
        <source>This preset is damaged and cannot be loaded.</source>
        <translation>此預設集已損毀，無法載入。</translation>
    </message>
    <message>
        <source>Save Preset</source>
        <translation>儲存預設集</translation>
    </message>
    <message>
        <source>Please input preset name:</source>
        <translation>請輸入預設集名稱：</translation>
    </message>
    <message>
        <source>Please input preset name.</source>
        <translation>請輸入預設集名稱。</translation>
    </message>
    <message>
        <source>A preset with this name already exists.</source>
        <translation>已有同名的預設集。</translation>
    </message>
    <message>
        <source>The preset could not be saved.</source>
        <translation>無法儲存預設集。</translation>
    </message>
    <message>
        <source>Do you want to remove this preset?</source>
        <translation>要移除此預設集嗎？</translation>
    </message>
    <message>
        <source>The preset could not be removed.</source>
        <translation>無法移除預設集。</translation>
    </message>
</context>
<context>
    <name>QToolBoxWidget</name>
    <message>
        <source>Turn Off</source>
        <translation>停用</translation>
    </message>
    <message>
        <source>Turn On</source>
        <translation>啟用</translation>
    </message>
</context>
</TS>
