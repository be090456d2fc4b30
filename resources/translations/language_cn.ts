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
    <name>IQConvertThread</name>
    <message>
        <source>No output folder is chosen.</source>
        <translation>尚未選擇輸出資料夾。</translation>
    </message>
    <message>
        <source>The image needs more than %1 MB of memory to be read.</source>
        <translation>讀取此影像需要超過 %1 MB 的記憶體。</translation>
    </message>
    <message>
        <source>The file cannot be read as an image.</source>
        <translation>無法將此檔案讀取為影像。</translation>
    </message>
    <message>
        <source>This format is not written in a batch.</source>
        <translation>批次處理不會寫入此格式。</translation>
    </message>
    <message>
        <source>The converted file cannot be written.</source>
        <translation>無法寫入轉換後的檔案。</translation>
    </message>
</context>
<context>
    <name>IQEditingFrame</name>
    <message>
        <source>Back</source>
        <translation>返回</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>新增</translation>
    </message>
    <message>
        <source>The current file cannot be opened. It is either damaged or unsupported.</source>
        <translation>無法開啟目前的檔案。檔案可能已損毀或不受支援。</translation>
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
    <message>
        <source>Rename failed.</source>
        <translation>重新命名失敗。</translation>
    </message>
    <message numerus="yes">
        <source>%n Photo(s)</source>
        <translation>
            <numerusform>%n 張相片</numerusform>
        </translation>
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
        <translation>紅：</translation>
    </message>
    <message>
        <source>G:</source>
        <translation>綠：</translation>
    </message>
    <message>
        <source>B:</source>
        <translation>藍：</translation>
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
