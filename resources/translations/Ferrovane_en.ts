<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="zh_CN">
<context>
    <name>CGaugeView</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
</context>
<context>
    <name>CGradeGraphView</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>距离(m)</source>
        <translation>Distance(m)</translation>
    </message>
    <message>
        <source>高度(m)</source>
        <translation>Height(m)</translation>
    </message>
    <message>
        <source>坡度角(°)</source>
        <translation>Slope angle(°)</translation>
    </message>
    <message>
        <source>测量坡面</source>
        <translation>Measuring slope</translation>
    </message>
    <message>
        <source>设计坡面</source>
        <translation>Design slope</translation>
    </message>
    <message>
        <source>坡度角</source>
        <translation>Slope angle</translation>
    </message>
</context>
<context>
    <name>CJoystickView</name>
    <message>
        <source>前</source>
        <translation>Fwd</translation>
    </message>
    <message>
        <source>左</source>
        <translation>Left</translation>
    </message>
    <message>
        <source>停</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>右</source>
        <translation>Right</translation>
    </message>
    <message>
        <source>后</source>
        <translation>Back</translation>
    </message>
</context>
<context>
    <name>CKVT_QX420Setting</name>
    <message>
        <source>Prompt</source>
        <translation>Prompt</translation>
    </message>
    <message>
        <source>Adding new project operate in progress , you should  press OK or cancel button firstly  , then you can do others things !</source>
        <translation>Adding new project operate in progress , you should  press OK or cancel button firstly  , then you can do others things !</translation>
    </message>
    <message>
        <source>Please to select one project firstly !</source>
        <translation>Please to select one project firstly !</translation>
    </message>
</context>
<context>
    <name>CMapGraphView</name>
    <message>
        <source>北</source>
        <translation>N</translation>
    </message>
</context>
<context>
    <name>CModelDoc</name>
    <message>
        <source>回线小于10m,请手动收线</source>
        <translation>The return line is less than 10m, please manually retract line</translation>
    </message>
    <message>
        <source>当前距离已超过距离报警值</source>
        <translation>The current distance has exceeded the distance alarm value</translation>
    </message>
    <message>
        <source>气压不在设置范围内 </source>
        <translation>Air pressure is out of range </translation>
    </message>
    <message>
        <source>任务名称/编号</source>
        <translation>Project/ID</translation>
    </message>
    <message>
        <source>检测地点</source>
        <translation>Location</translation>
    </message>
    <message>
        <source>检测日期</source>
        <translation>Test date</translation>
    </message>
    <message>
        <source>起始井编号-结束井编号</source>
        <translation>Well From - To</translation>
    </message>
    <message>
        <source>检测方向</source>
        <translation>Direction</translation>
    </message>
    <message>
        <source>管道类型</source>
        <translation>Pipe type</translation>
    </message>
    <message>
        <source>管材</source>
        <translation>Pipe Material</translation>
    </message>
    <message>
        <source>管径</source>
        <translation>Pipe Dia.</translation>
    </message>
    <message>
        <source>检测单位</source>
        <translation>Unit of test</translation>
    </message>
    <message>
        <source>检测员</source>
        <translation>Inspector</translation>
    </message>
    <message>
        <source>埋深</source>
        <translation>Buried depth</translation>
    </message>
</context>
<context>
    <name>CModelReport</name>
    <message>
        <source>there are %1 other defects</source>
        <translation>there are %1 other defects</translation>
    </message>
    <message>
        <source>照片%1</source>
        <translation>Photo %1</translation>
    </message>
</context>
<context>
    <name>CSonarVideoView</name>
    <message>
        <source>%1mm</source>
        <translation>%1mm</translation>
    </message>
    <message>
        <source>距离<byte value="xd"/>
%1m</source>
        <translation>Distance</translation>
    </message>
    <message>
        <source>转角</source>
        <translation>Roll</translation>
    </message>
    <message>
        <source>倾角</source>
        <translation>Tilt</translation>
    </message>
    <message>
        <source>积深:%1mm<byte value="xd"/>
积宽:%2mm</source>
        <translation>Deposit depth: %1 mm</translation>
    </message>
</context>
<context>
    <name>CTraceGraphView</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>南-距离(m)</source>
        <translation>South-distance(m)</translation>
    </message>
    <message>
        <source>北-距离(m)</source>
        <translation>North-distance(m)</translation>
    </message>
    <message>
        <source>西-距离(m)</source>
        <translation>West-distance(m)</translation>
    </message>
    <message>
        <source>东-距离(m)</source>
        <translation>East-distance(m)</translation>
    </message>
    <message>
        <source>路径示意图</source>
        <translation>Path schematic</translation>
    </message>
</context>
<context>
    <name>CVideoView</name>
    <message>
        <source>退出全屏</source>
        <translation>ESC</translation>
    </message>
    <message>
        <source>全屏</source>
        <translation>Full</translation>
    </message>
    <message>
        <source>工程:</source>
        <translation>Project:</translation>
    </message>
    <message>
        <source>井号:</source>
        <translation>Well number:</translation>
    </message>
    <message>
        <source>QWidget#widget{border:1px solid #1B89CA;}
QWidget#TopInfoView,QWidget#BottomInfoView{background-color:rgba(0,0,0,0);}
QWidget#ControlView{background-color:rgba(60,60,60,10);}
QLabel{color:#F0F0F0;background-color:transparent;}
QPushButton{border:none;color:#F0F0F0;background-color:transparent;}
QPushButton:pressed{color:rgb(255,0,0);}</source>
        <translation>QWidget#widget{border:1px solid #1B89CA;}
QWidget#TopInfoView,QWidget#BottomInfoView{background-color:rgba(0,0,0,0);}
QWidget#ControlView{background-color:rgba(60,60,60,10);}
QLabel{color:#F0F0F0;background-color:transparent;}
QPushButton{border:none;color:#F0F0F0;background-color:transparent;}
QPushButton:pressed{color:rgb(255,0,0);}</translation>
    </message>
    <message>
        <source>color: rgb(255, 0, 0);</source>
        <translation>color: rgb(255, 0, 0);</translation>
    </message>
</context>
<context>
    <name>ColorMapDlg</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>100</source>
        <translation>100</translation>
    </message>
    <message>
        <source>降噪</source>
        <translation>Noise reduction</translation>
    </message>
    <message>
        <source>128</source>
        <translation>128</translation>
    </message>
    <message>
        <source>增益</source>
        <translation>Gain</translation>
    </message>
    <message>
        <source>156</source>
        <translation>156</translation>
    </message>
    <message>
        <source>色阶</source>
        <translation>Levels</translation>
    </message>
    <message>
        <source> 调色板:  </source>
        <translation> Palette:  </translation>
    </message>
</context>
<context>
    <name>CutRecordings</name>
    <message>
        <source>录像%1未正常结束(程序中断或断电),已重建索引:保留视频%2秒(%3帧)</source>
        <translation>The recording %1 did not end (the program stopped or the power failed). Its index was rebuilt: %2 s of video kept (%3 frames).</translation>
    </message>
    <message>
        <source>录像%1未正常结束,无法修复:%2。原文件未改动</source>
        <translation>The recording %1 did not end and cannot be repaired: %2. The file is left as it was.</translation>
    </message>
    <message>
        <source>录像%1未正常结束,修复的文件无法写入:%2。原文件未改动,下次启动时再试</source>
        <translation>The recording %1 did not end, and its repaired file could not be written: %2. The file is left as it was; the next start tries again.</translation>
    </message>
    <message>
        <source>录像%1未正常结束,磁盘空间不足,无法修复:需要%2 MB,可用%3 MB。原文件未改动,腾出空间后下次启动时再试</source>
        <translation>The recording %1 did not end and cannot be repaired: its disk is too full. The repair needs %2 MB, %3 MB are free. The file is left as it was; the next start after room is made tries again.</translation>
    </message>
    <message>
        <source>录像%1未正常结束,找不到文件(所在磁盘未连接?)。文件回来后下次启动时修复</source>
        <translation>The recording %1 did not end, and its file cannot be found (is its disk not connected?). The first start after the file is back repairs it.</translation>
    </message>
    <message>
        <source>录像已修复</source>
        <translation>Recordings repaired</translation>
    </message>
    <message>
        <source>录像未能修复</source>
        <translation>Recordings not repaired</translation>
    </message>
    <message>
        <source>部分录像未能修复</source>
        <translation>Some recordings not repaired</translation>
    </message>
    <message>
        <source>。字幕文件%1无法截至录像结尾(%2),保持原样</source>
        <translation> Its subtitle file %1 could not be ended with the video (%2) and is kept as it was.</translation>
    </message>
</context>
<context>
    <name>CutRecordingsAtStart</name>
    <message>
        <source>修复录像</source>
        <translation>Repairing recordings</translation>
    </message>
    <message>
        <source>正在修复未正常结束的录像(%1/%2):
%3</source>
        <translation>Repairing a recording that did not end (%1 of %2):
%3</translation>
    </message>
</context>
<context>
    <name>DebugLoginDlg</name>
    <message>
        <source>登录密码</source>
        <translation>Login password</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>CANCEL</translation>
    </message>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
</context>
<context>
    <name>DefectCapture</name>
    <message>
        <source>当前截图保存路径不存在,请重设</source>
        <translation>The snapshot folder does not exist, please set it again</translation>
    </message>
    <message>
        <source>抓图成功</source>
        <translation>Snapshot taken</translation>
    </message>
    <message>
        <source>抓图失败</source>
        <translation>Snapshot failed</translation>
    </message>
    <message>
        <source>抓图无法写入文件夹%1,缺陷仍可保存</source>
        <translation>The picture cannot be written to the folder %1; the defect can still be saved</translation>
    </message>
    <message>
        <source>请先开始录像!</source>
        <translation>Please start recording first!</translation>
    </message>
    <message>
        <source>加截判缺图失败</source>
        <translation>Failed to load the defect picture</translation>
    </message>
    <message>
        <source>缺陷未能写入检测文件,停止录像时再试</source>
        <translation>The defect could not be written to the inspection file; it will be tried again when the recording stops</translation>
    </message>
    <message>
        <source>录像%1的%2个缺陷未能保存:%3
恢复文件也无法写入,下次停止录像时再试</source>
        <translation>%2 defects of the recording %1 could not be saved: %3
The recovery file could not be written either; they will be tried again at the next stop of a recording</translation>
    </message>
    <message>
        <source>录像%1的%2个缺陷未能保存到检测文件:%3
已保存到恢复文件%4</source>
        <translation>%2 defects of the recording %1 could not be saved to the inspection file: %3
They were saved to the recovery file %4</translation>
    </message>
    <message>
        <source>录像%1已停止,缺陷无法写入它的检测文件,未保存</source>
        <translation>The recording %1 has stopped, and the defect could not be written to its inspection file. The defect was not saved.</translation>
    </message>
</context>
<context>
    <name>DefectsFoundDlg</name>
    <message>
        <source>缺陷评估</source>
        <translation>Defect assessment</translation>
    </message>
    <message>
        <source>缺陷名称:</source>
        <translation>Defect name:</translation>
    </message>
    <message>
        <source>缺陷性质:</source>
        <translation>Defect Property:</translation>
    </message>
    <message>
        <source>缺陷等级:</source>
        <translation>Defect level:</translation>
    </message>
    <message>
        <source>距离(m):</source>
        <translation>Distance(m):</translation>
    </message>
    <message>
        <source>长度(m):</source>
        <translation>Length(m):</translation>
    </message>
    <message>
        <source>环向起点:</source>
        <translation>Ring start:</translation>
    </message>
    <message>
        <source>环向终点:</source>
        <translation>Ring end:</translation>
    </message>
    <message>
        <source>备注信息:</source>
        <translation>Remarks:</translation>
    </message>
    <message>
        <source>上一项</source>
        <translation>Previous</translation>
    </message>
    <message>
        <source>下一项</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>修改</source>
        <translation>Modify</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>CANCEL</translation>
    </message>
    <message>
        <source>缺陷查看</source>
        <translation>Check defect</translation>
    </message>
    <message>
        <source>缺陷判读</source>
        <translation>Judge defect</translation>
    </message>
    <message>
        <source>结构性缺陷</source>
        <translation>Structural defect</translation>
    </message>
    <message>
        <source>功能性缺陷</source>
        <translation>Functional defect</translation>
    </message>
    <message>
        <source>正常</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>没有上一项了</source>
        <translation>No previous item</translation>
    </message>
    <message>
        <source>没有下一项了</source>
        <translation>No next item</translation>
    </message>
    <message>
        <source>确定要修改当前项吗?</source>
        <translation>Are you sure to modify the current item?</translation>
    </message>
    <message>
        <source>已经保存修改操作</source>
        <translation>Modify operation saved</translation>
    </message>
    <message>
        <source>只判缺了一项，删除后就自动退出了，确定吗?</source>
        <translation>Only one defect was judged, after deletion will automatically quit, sure?</translation>
    </message>
    <message>
        <source>确定要删除当前项吗?</source>
        <translation>Are you sure to delete the current item?</translation>
    </message>
    <message>
        <source>请选择要删除的项</source>
        <translation>Please select the item to delete</translation>
    </message>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>OpenPic</source>
        <translation>OpenPic</translation>
    </message>
    <message>
        <source>Open Picture</source>
        <translation>Open Picture</translation>
    </message>
    <message>
        <source>Picture (*.jpg)</source>
        <translation>Picture (*.jpg)</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Format error!</source>
        <translation>Format error!</translation>
    </message>
    <message>
        <source>修改未能写入检测文件,停止录像时再试</source>
        <translation>The change could not be written to the inspection file; it will be tried again when the recording stops</translation>
    </message>
    <message>
        <source>删除未能写入检测文件,该项保留</source>
        <translation>The deletion could not be written to the inspection file; the defect is kept</translation>
    </message>
</context>
<context>
    <name>DetectionParamConfigDlg</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>工程信息</source>
        <translation>Project information</translation>
    </message>
    <message>
        <source>管段属性</source>
        <translation>Pipe section properties</translation>
    </message>
    <message>
        <source>保存修改</source>
        <translation>Save changes</translation>
    </message>
    <message>
        <source>保存为模板</source>
        <translation>Save as template</translation>
    </message>
    <message>
        <source>起始井编号*,起始井类型,起始井材质,起始井盖材,起始井缺陷,起始井经度,起始井纬度,起始井高程(海拔，米),结束井编号*,结束井类型,结束井材质,结束井盖材,结束井缺陷,管段类型,截面形状,管段材质,管段直径(mm),起点埋深(mm),终点埋深(mm),管段长度(m),检测长度(m),检测方向,敷设年代,权属单位</source>
        <translation>Start well No.*,Start well type,Start well material,Start well cover material,Start well defects,Start well longitude,Start well latitude,Start well elevation (m above sea level),End well No.*,End well type,End well material,End well cover material,End well defects,Pipe type,Section shape,Pipe material,Pipe diameter (mm),Start buried depth (mm),End buried depth (mm),Section length (m),Inspected length (m),Inspection direction,Year laid,Owner</translation>
    </message>
    <message>
        <source>检测日期</source>
        <translation>Test date</translation>
    </message>
    <message>
        <source>检测人员</source>
        <translation>Inspector</translation>
    </message>
    <message>
        <source>检测单位</source>
        <translation>Unit of test</translation>
    </message>
    <message>
        <source>检测地点</source>
        <translation>Location</translation>
    </message>
    <message>
        <source>工程名称</source>
        <translation>Project name</translation>
    </message>
    <message>
        <source>工程名称、检测地点不能为空!</source>
        <translation>The project name and the inspection site must not be empty!</translation>
    </message>
    <message>
        <source>井号不能为空!</source>
        <translation>The well number must not be empty!</translation>
    </message>
    <message>
        <source>模块文件</source>
        <translation>Template file</translation>
    </message>
    <message>
        <source>Param Template Files (*.xml *.XML)</source>
        <translation>Param Template Files (*.xml *.XML)</translation>
    </message>
</context>
<context>
    <name>DistanceCorrectionConfig</name>
    <message>
        <source>线缆长度校准</source>
        <translation>Cable length calibration</translation>
    </message>
    <message>
        <source>线缆长度校准请按如下步骤操作：</source>
        <translation>To calibrate the cable length, follow these steps:</translation>
    </message>
    <message>
        <source>1、点击“清零”按钮将距离清零，开始校准；</source>
        <translation>1. Press &quot;Zero&quot; to set the distance to zero and start the calibration;</translation>
    </message>
    <message>
        <source>清零</source>
        <translation>Zero</translation>
    </message>
    <message>
        <source>2、将线缆拉出一定长度(如10m)保证精度；</source>
        <translation>2. Pull out a length of cable (such as 10 m) for accuracy;</translation>
    </message>
    <message>
        <source>3、输入线缆的实际拉出距离(m):</source>
        <translation>3. Enter the length of cable actually pulled out (m):</translation>
    </message>
    <message>
        <source>4、占击“校准”按钮计算纠正系数并结束校准；</source>
        <translation>4. Press &quot;Calibrate&quot; to compute the correction factor and end the calibration;</translation>
    </message>
    <message>
        <source>校准</source>
        <translation>Calibrate</translation>
    </message>
    <message>
        <source>5、点击“确定”按钮完成校准。</source>
        <translation>5. Press &quot;OK&quot; to finish the calibration.</translation>
    </message>
    <message>
        <source>当前校准系数:</source>
        <translation>Current calibration factor:</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>退出</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>输入的实际线缆拉出长度小于1m,请核对输入是否正确</source>
        <translation>The cable length entered is less than 1 m, please check the entry</translation>
    </message>
    <message>
        <source>线缆拉出长度小于1m,请重新校准</source>
        <translation>Less than 1 m of cable was pulled out, please calibrate again</translation>
    </message>
    <message>
        <source>校准完成</source>
        <translation>Calibration finished</translation>
    </message>
    <message>
        <source>请检查校准系数是否合理</source>
        <translation>Please check that the calibration factor is reasonable</translation>
    </message>
</context>
<context>
    <name>FerrovaneMainDlg</name>
    <message>
        <source>正在录像,请先结束再生成报告!</source>
        <translation>Recording now: stop it before generating a report!</translation>
    </message>
    <message>
        <source>KVT-Ferrovane</source>
        <translation>KVT-Ferrovane</translation>
    </message>
    <message>
        <source>KVT-LOGO</source>
        <translation>KVT-LOGO</translation>
    </message>
    <message>
        <source>KVT-QX420管道机器人检测系统</source>
        <translation>KVT-QX420 Pipeline Robot Detection System</translation>
    </message>
    <message>
        <source>V1.0.10508-HIK</source>
        <translation>V1.0.10508-HIK</translation>
    </message>
    <message>
        <source>?</source>
        <translation>?</translation>
    </message>
    <message>
        <source>X</source>
        <translation>X</translation>
    </message>
    <message>
        <source>速度</source>
        <translation>Speed</translation>
    </message>
    <message>
        <source>V:0</source>
        <translation>V:0</translation>
    </message>
    <message>
        <source>主光</source>
        <translation>Main</translation>
    </message>
    <message>
        <source>辅光</source>
        <translation>Aux</translation>
    </message>
    <message>
        <source>云台</source>
        <translation>PTZ</translation>
    </message>
    <message>
        <source>后视</source>
        <translation>Rear</translation>
    </message>
    <message>
        <source>收线</source>
        <translation>Reel</translation>
    </message>
    <message>
        <source>前/后视:</source>
        <translation>Front/Rear:</translation>
    </message>
    <message>
        <source>自/手:</source>
        <translation>Auto/Manual:</translation>
    </message>
    <message>
        <source>除雾:</source>
        <translation>Demist:</translation>
    </message>
    <message>
        <source>激光:</source>
        <translation>Laser:</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Play</translation>
    </message>
    <message>
        <source>DEBUG</source>
        <translation>DEBUG</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>Setting</translation>
    </message>
    <message>
        <source>录像</source>
        <translation>Record</translation>
    </message>
    <message>
        <source>声纳</source>
        <translation>Sonar</translation>
    </message>
    <message>
        <source>抓图</source>
        <translation>Capture</translation>
    </message>
    <message>
        <source>判缺</source>
        <translation>Judge</translation>
    </message>
    <message>
        <source>查看</source>
        <translation>Check</translation>
    </message>
    <message>
        <source>描述</source>
        <translation>Describe</translation>
    </message>
    <message>
        <source>示踪</source>
        <translation>Trace</translation>
    </message>
    <message>
        <source>复位</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>定向
复位</source>
        <translation>Orient
Reset</translation>
    </message>
    <message>
        <source>报告</source>
        <translation>Report</translation>
    </message>
    <message>
        <source>系统</source>
        <translation>System</translation>
    </message>
    <message>
        <source>放大</source>
        <translation>Zoom in</translation>
    </message>
    <message>
        <source>缩小</source>
        <translation>Zoom out</translation>
    </message>
    <message>
        <source>远焦</source>
        <translation>Far focus</translation>
    </message>
    <message>
        <source>近焦</source>
        <translation>Near focus</translation>
    </message>
    <message>
        <source>镜头上仰</source>
        <translation>Lens up</translation>
    </message>
    <message>
        <source>镜头下放</source>
        <translation>Lens down</translation>
    </message>
    <message>
        <source>镜头左旋转</source>
        <translation>Lens left</translation>
    </message>
    <message>
        <source>镜头右旋转</source>
        <translation>Lens right</translation>
    </message>
    <message>
        <source>与车体断开连接,停止行驶</source>
        <translation>Disconnected from the robot, driving stopped</translation>
    </message>
    <message>
        <source>确定要退出程序吗?</source>
        <translation>Sure to quit the program?</translation>
    </message>
    <message>
        <source>请先开始录像!</source>
        <translation>Please start recording first!</translation>
    </message>
    <message>
        <source>请先判缺</source>
        <translation>Please judge a defect first</translation>
    </message>
    <message>
        <source>正在录像中，无法更改配置</source>
        <translation>The configuration cannot be changed while recording</translation>
    </message>
    <message>
        <source>KVT-MKX全地形检测机器人采集系统</source>
        <translation>KVT-MKX All-Terrain Inspection Robot Acquisition System</translation>
    </message>
    <message>
        <source>KVT-HQV管道机器人采集软件</source>
        <translation>KVT-HQV Pipe Robot Acquisition Software</translation>
    </message>
</context>
<context>
    <name>GenerateReportDlg</name>
    <message>
        <source>生成报告</source>
        <translation>Generate report</translation>
    </message>
    <message>
        <source>添加</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>添加hqv文件后，点击生成报告即可</source>
        <translation>After adding hqv files, press Generate report</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>清空</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>共选择了%1个文件，将按评估标准生成%2份检测报告</source>
        <translation>%1 files were selected; %2 inspection reports will be generated according to the evaluation criteria</translation>
    </message>
    <message>
        <source>文件路径</source>
        <translation>File path</translation>
    </message>
    <message>
        <source>检测人员</source>
        <translation>Inspector</translation>
    </message>
    <message>
        <source>检测日期</source>
        <translation>Inspection date</translation>
    </message>
    <message>
        <source>检测地点</source>
        <translation>Inspection site</translation>
    </message>
    <message>
        <source>缺陷总数</source>
        <translation>Defect count</translation>
    </message>
    <message>
        <source>请先添加HQV文件</source>
        <translation>Please add HQV files first</translation>
    </message>
    <message>
        <source>保存报告</source>
        <translation>Save report</translation>
    </message>
    <message>
        <source>检测报告</source>
        <translation>Inspection report</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Prompt</translation>
    </message>
    <message>
        <source>以下文件无法读取，未加入报告：</source>
        <translation>These files cannot be read and were left out:</translation>
    </message>
    <message>
        <source>报告未生成：%1</source>
        <translation>The report was not written: %1</translation>
    </message>
    <message>
        <source>未指定报告文件。</source>
        <translation>no report file was named.</translation>
    </message>
    <message>
        <source>无法打开报告模板。</source>
        <translation>the report template cannot be opened.</translation>
    </message>
    <message>
        <source>无法保存为%1。</source>
        <translation>it cannot be saved as %1.</translation>
    </message>
    <message>
        <source>Generate report</source>
        <translation>Generate report</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;After adding hqv file , then you can press the button used to generate report&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;After adding hqv file , then you can press the button used to generate report&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Clean</source>
        <translation>Clean</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Report</translation>
    </message>
    <message>
        <source>%1 documents were selected and %2 test reports were generated according to the evaluation criteria</source>
        <translation>%1 documents were selected and %2 test reports were generated according to the evaluation criteria</translation>
    </message>
    <message>
        <source>File path</source>
        <translation>File path</translation>
    </message>
    <message>
        <source>Inspector</source>
        <translation>Inspector</translation>
    </message>
    <message>
        <source>Inspection Date</source>
        <translation>Inspection Date</translation>
    </message>
    <message>
        <source>Inspection site</source>
        <translation>Inspection site</translation>
    </message>
    <message>
        <source>Defect count</source>
        <translation>Defect count</translation>
    </message>
    <message>
        <source>Please to add HQV file firstly .</source>
        <translation>Please to add HQV file firstly .</translation>
    </message>
    <message>
        <source>Save report</source>
        <translation>Save report</translation>
    </message>
    <message>
        <source>Inspection report</source>
        <translation>Inspection report</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>These files cannot be read and were left out:</source>
        <translation>These files cannot be read and were left out:</translation>
    </message>
    <message>
        <source>The report was not written: %1</source>
        <translation>The report was not written: %1</translation>
    </message>
    <message>
        <source>no report file was named.</source>
        <translation>no report file was named.</translation>
    </message>
    <message>
        <source>the report template cannot be opened.</source>
        <translation>the report template cannot be opened.</translation>
    </message>
    <message>
        <source>it cannot be saved as %1.</source>
        <translation>it cannot be saved as %1.</translation>
    </message>
    <message>
        <source>HQV (*.HQV *.hqv)</source>
        <translation>HQV (*.HQV *.hqv)</translation>
    </message>
    <message>
        <source>These defect pictures could not be written and are missing from the report:</source>
        <translation>These defect pictures could not be written and are missing from the report:</translation>
    </message>
    <message>
        <source>以下缺陷图片无法写出，报告中将缺少这些图片：</source>
        <translation>These defect pictures could not be written and are missing from the report:</translation>
    </message>
    <message>
        <source>The report is being written, please wait ...</source>
        <translation>The report is being written, please wait ...</translation>
    </message>
    <message>
        <source>正在生成报告，请稍候……</source>
        <translation>The report is being written, please wait ...</translation>
    </message>
</context>
<context>
    <name>InspectionFileReading</name>
    <message>
        <source>and %1 more records refused</source>
        <translation>and %1 more records refused</translation>
    </message>
</context>
<context>
    <name>MotorConfigDlg</name>
    <message>
        <source>实时获取的AD值</source>
        <translation>Real-time AD value</translation>
    </message>
    <message>
        <source>云台抬升高度Max:</source>
        <translation>Pan-Tilt Max:</translation>
    </message>
    <message>
        <source>云台抬升高度Min:</source>
        <translation>Pan-Tilt Min:</translation>
    </message>
    <message>
        <source>主摄像头垂直角度Max:</source>
        <translation>Main camera Vertical Max:</translation>
    </message>
    <message>
        <source>主摄像头左右角度Max:</source>
        <translation>Main camera rotation Max:</translation>
    </message>
    <message>
        <source>获取</source>
        <translation>Obtain</translation>
    </message>
    <message>
        <source>操作控制</source>
        <translation>Operational control</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>Set</translation>
    </message>
    <message>
        <source>退出</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>MotorConfig</source>
        <translation>MotorConfig</translation>
    </message>
    <message>
        <source>Mid:</source>
        <translation>Mid:</translation>
    </message>
    <message>
        <source>Min:</source>
        <translation>Min:</translation>
    </message>
</context>
<context>
    <name>MouseLabel</name>
    <message>
        <source>depth </source>
        <translation>depth </translation>
    </message>
    <message>
        <source>direct </source>
        <translation>direct </translation>
    </message>
</context>
<context>
    <name>MyMessageBox</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>MyTitleBar</name>
    <message>
        <source>Minimum</source>
        <translation>Minimum</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restore</translation>
    </message>
    <message>
        <source>Maximum</source>
        <translation>Maximum</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>ProjectParamConfigDlg</name>
    <message>
        <source>工程属性设置</source>
        <translation>Project property settings</translation>
    </message>
    <message>
        <source>工程信息</source>
        <translation>Project information</translation>
    </message>
    <message>
        <source>管道信息</source>
        <translation>Pipeline information</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>CANCEL</translation>
    </message>
    <message>
        <source>检测人员:</source>
        <translation>Inspector:</translation>
    </message>
    <message>
        <source>检测设备:</source>
        <translation>Test device:</translation>
    </message>
    <message>
        <source>检测单位:</source>
        <translation>Unit of test:</translation>
    </message>
    <message>
        <source>检测地点:</source>
        <translation>Location:</translation>
    </message>
    <message>
        <source>工程名称:</source>
        <translation>Project name:</translation>
    </message>
    <message>
        <source>井号:</source>
        <translation>Well number:</translation>
    </message>
    <message>
        <source>连接井号:</source>
        <translation>Connected well:</translation>
    </message>
    <message>
        <source>井口高程:</source>
        <translation>Elevation:</translation>
    </message>
    <message>
        <source>井口经度:</source>
        <translation>Longitude:</translation>
    </message>
    <message>
        <source>井口纬度:</source>
        <translation>Latitude:</translation>
    </message>
    <message>
        <source>管段类型:</source>
        <translation>Pipe type:</translation>
    </message>
    <message>
        <source>管段材质:</source>
        <translation>Pipe material:</translation>
    </message>
    <message>
        <source>埋设深度(m):</source>
        <translation>Buried depth(m):</translation>
    </message>
    <message>
        <source>管段直径mm</source>
        <translation>Pipe Dia.(mm):</translation>
    </message>
    <message>
        <source>管支长度m:</source>
        <translation>Tube length(m):</translation>
    </message>
    <message>
        <source>管段长度m:</source>
        <translation>Pipe length(m):</translation>
    </message>
    <message>
        <source>检视方向:</source>
        <translation>Direction:</translation>
    </message>
    <message>
        <source>权属单位:</source>
        <translation>Ownership unit:</translation>
    </message>
    <message>
        <source>建设日期:</source>
        <translation>Construction:</translation>
    </message>
    <message>
        <source>设计坡度%:</source>
        <translation>Design slope %:</translation>
    </message>
    <message>
        <source>评估标准:</source>
        <translation>Evaluation:</translation>
    </message>
    <message>
        <source>负荷状况:</source>
        <translation>Load status   :</translation>
    </message>
    <message>
        <source>土质影响:</source>
        <translation>Soil quality:</translation>
    </message>
    <message>
        <source>地区重要性:</source>
        <translation>Regional      :</translation>
    </message>
    <message>
        <source>YS雨水管道</source>
        <translation>YS Rainwater pipe</translation>
    </message>
    <message>
        <source>WS污水管道</source>
        <translation>WS Sewage pipe</translation>
    </message>
    <message>
        <source>HS雨污合流管道</source>
        <translation>HS Combined sewer pipe</translation>
    </message>
    <message>
        <source>BL玻璃钢管</source>
        <translation>BL Fibreglass pipe</translation>
    </message>
    <message>
        <source>GG钢管</source>
        <translation>GG Steel pipe</translation>
    </message>
    <message>
        <source>GH钢筋混凝土管</source>
        <translation>GH Reinforced concrete pipe</translation>
    </message>
    <message>
        <source>HDPE双壁波纹管</source>
        <translation>HDPE Double-wall corrugated pipe</translation>
    </message>
    <message>
        <source>HN混凝土管</source>
        <translation>HN Concrete pipe</translation>
    </message>
    <message>
        <source>SL塑料管</source>
        <translation>SL Plastic pipe</translation>
    </message>
    <message>
        <source>SM石棉水泥管</source>
        <translation>SM Asbestos cement pipe</translation>
    </message>
    <message>
        <source>TC陶瓷管</source>
        <translation>TC Ceramic pipe</translation>
    </message>
    <message>
        <source>TT陶土管</source>
        <translation>TT Vitrified clay pipe</translation>
    </message>
    <message>
        <source>ZS砖石沟</source>
        <translation>ZS Masonry channel</translation>
    </message>
    <message>
        <source>ZT铸铁管</source>
        <translation>ZT Cast iron pipe</translation>
    </message>
    <message>
        <source>国家建设部标准</source>
        <translation>National Ministry of Construction Standard</translation>
    </message>
    <message>
        <source>上海市地方标准</source>
        <translation>Shanghai local standards</translation>
    </message>
    <message>
        <source>广东省地方标准</source>
        <translation>Guangdong local standards</translation>
    </message>
    <message>
        <source>北京排水集团企业标准</source>
        <translation>Beijing Drainage Group Enterprise Standard</translation>
    </message>
    <message>
        <source>中心商业区、附近具有甲类民用建筑工程的区域(K=10)</source>
        <translation>Area with a Class A civil construction project in the central business district and nearby (K=10)</translation>
    </message>
    <message>
        <source>交通干道、附近具有乙类民用建筑工程的区域(K=6)</source>
        <translation>Traffic trunk road, area with Class B civil construction works nearby (K=6)</translation>
    </message>
    <message>
        <source>其它行车道路、附近具有丙类民用建筑工程的区域(K=3)</source>
        <translation>Other driving roads, areas with Class C civil construction projects nearby (K=3)</translation>
    </message>
    <message>
        <source>所有其它区域或F&lt;4时(K=0)</source>
        <translation>All other areas or F&lt;4 (K=0)</translation>
    </message>
    <message>
        <source>一般土层或F=0(T=0)</source>
        <translation>General soil layer or F=0 (T=0)</translation>
    </message>
    <message>
        <source>弱膨胀土(T=6)</source>
        <translation>Weak expansive soil (T=6)</translation>
    </message>
    <message>
        <source>中膨胀土、淤泥质土、红黏土(T=8)</source>
        <translation>Medium expansive soil, silt soil, red clay (T=8)</translation>
    </message>
    <message>
        <source>粉砂层、强膨胀土、淤泥(T=10)</source>
        <translation>Silt layer, strong expansive soil, silt (T=10)</translation>
    </message>
    <message>
        <source>雨污合流管渠保证降雨重现期&gt;=5年(F=0.0)</source>
        <translation>Rain and sewage confluence pipe to ensure rainfall return period&gt;=5 years (F=0.0)</translation>
    </message>
    <message>
        <source>重现期&gt;=3且&lt;5年(F=0.3)</source>
        <translation>Recurrence period &gt;=3 and &lt;5 years (F=0.3)</translation>
    </message>
    <message>
        <source>重现期&gt;=2且&lt;3年(F=0.6)</source>
        <translation>Recurrence period &gt;=2 and &lt;3 years (F=0.6)</translation>
    </message>
    <message>
        <source>重现期&lt;2年(F=1.0)</source>
        <translation>Recurrence period &lt;2 years (F=1.0)</translation>
    </message>
    <message>
        <source>顺向</source>
        <translation>Forward</translation>
    </message>
    <message>
        <source>逆向</source>
        <translation>Reverse</translation>
    </message>
    <message>
        <source>yyyy-MM-dd</source>
        <translation>yyyy-MM-dd</translation>
    </message>
    <message>
        <source>钢塑料复合管</source>
        <translation>Steel-plastic composite pipe</translation>
    </message>
    <message>
        <source>砂管</source>
        <translation>Sand pipe</translation>
    </message>
</context>
<context>
    <name>QCustomTableView</name>
    <message>
        <source>姓名</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>生日</source>
        <translation>Birthday</translation>
    </message>
    <message>
        <source>职业</source>
        <translation>Occupation</translation>
    </message>
    <message>
        <source>收入</source>
        <translation>Income</translation>
    </message>
    <message>
        <source>日期</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>时间</source>
        <translation>Time</translation>
    </message>
</context>
<context>
    <name>QFileManager</name>
    <message>
        <source>the file does not exist</source>
        <translation>the file does not exist</translation>
    </message>
    <message>
        <source>a file of that name is already there</source>
        <translation>a file of that name is already there</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>（PL）破裂</source>
        <translation>Rupture</translation>
    </message>
    <message>
        <source>破裂：管道的外部压力超过自身的承受力致使管子发生破裂。其形式有纵向、环向和复合3种。</source>
        <translation>Rupture: The external pressure of the pipe exceeds its own tolerance, causing the pipe to rupture. There are three types of longitudinal, circumferential and composite forms.</translation>
    </message>
    <message>
        <source>在管壁上由细裂缝处冒出少量沉积物</source>
        <translation>A small amount of sediment emerges from the crack in the pipe wall</translation>
    </message>
    <message>
        <source>破裂处形成明显间隙，但管道的形状未受影响且破裂无脱落</source>
        <translation>A significant gap is formed at the rupture, but the shape of the pipe is unaffected and the rupture does not fall off.</translation>
    </message>
    <message>
        <source>管壁破裂或脱落处所剩碎片的环向覆盖范围不大于弧长60 º</source>
        <translation>The circumferential coverage of debris left or broken at the wall is not more than the arc length of 60°</translation>
    </message>
    <message>
        <source>管壁材料发生脱落的环向范围大于弧长60º</source>
        <translation>The circumferential extent of the wall material falling off is more than the arc length of 60°</translation>
    </message>
    <message>
        <source>（BX）变形</source>
        <translation>Deformation</translation>
    </message>
    <message>
        <source>变形：管道受外力挤压造成形状变异。</source>
        <translation>Deformation: The pipe is deformed by external force to cause shape variation.</translation>
    </message>
    <message>
        <source>变形不大于管道直径的5％ </source>
        <translation>The deformation is not more than 5% of the pipe diameter</translation>
    </message>
    <message>
        <source>变形为管道直径的5%~15% </source>
        <translation>The deformation is to 5%~15% of the pipe diameter</translation>
    </message>
    <message>
        <source>变形为管道直径的15%~25%</source>
        <translation>The deformation is to 15%~25% of the pipe diameter</translation>
    </message>
    <message>
        <source>变形大于管道直径的25％</source>
        <translation>The deformation is more than 25% of the pipe diameter</translation>
    </message>
    <message>
        <source>（FS）腐蚀</source>
        <translation>Corrosion</translation>
    </message>
    <message>
        <source>腐蚀：管道内壁受侵蚀而流失或剥落，出现麻面或露出钢筋。</source>
        <translation>Corrosion: The inner wall of the pipe is eroded and lost or peeled off, and the surface is exposed or exposed.</translation>
    </message>
    <message>
        <source>轻度腐蚀—表面轻微剥落，管壁出现凹凸面</source>
        <translation>Slight corrosion - slight surface peeling, uneven surface on the pipe wall</translation>
    </message>
    <message>
        <source>中度腐蚀—表面剥落显露粗骨料或钢筋</source>
        <translation>Medium corrosion - surface flaking reveals coarse aggregate or steel</translation>
    </message>
    <message>
        <source>重度腐蚀—粗骨料或钢筋完全显露</source>
        <translation>Heavy corrosion - coarse aggregate or steel bars are fully exposed</translation>
    </message>
    <message>
        <source>（CK）错口</source>
        <translation>Misplaced</translation>
    </message>
    <message>
        <source>错口：同一接口的两个管口产生横向偏差，未处于管道的正确位置。</source>
        <translation>Misaligned: The two nozzles of the same interface produce lateral deviation and are not in the correct position of the pipe.</translation>
    </message>
    <message>
        <source>轻度错口</source>
        <translation>Slight misplaced</translation>
    </message>
    <message>
        <source>中度错口</source>
        <translation>Medium misplaced</translation>
    </message>
    <message>
        <source>重度错口</source>
        <translation>Heavy misplaced</translation>
    </message>
    <message>
        <source>严重错口</source>
        <translation>Serious misplaced</translation>
    </message>
    <message>
        <source>（QF）起伏</source>
        <translation>Undulation</translation>
    </message>
    <message>
        <source>起伏：接口位置偏移，管道竖向位置发生变化，在低处形成洼水。</source>
        <translation>Undulation: The interface is displaced and the vertical position of the pipe changes, forming standing water at the low point.</translation>
    </message>
    <message>
        <source>起伏高/管径≤20% </source>
        <translation>Undulation height/pipe diameter≤20%</translation>
    </message>
    <message>
        <source>20%&lt;起伏高/管径≤35%</source>
        <translation>20%&lt;undulation height/pipe diameter≤35%</translation>
    </message>
    <message>
        <source>35%&lt;起伏高/管径≤50%</source>
        <translation>35%&lt;undulation height/pipe diameter≤50%</translation>
    </message>
    <message>
        <source>起伏高/管径&gt;50%</source>
        <translation>Undulation height/pipe diameter&gt;50%</translation>
    </message>
    <message>
        <source>（TJ）脱节</source>
        <translation>Disjointed</translation>
    </message>
    <message>
        <source>脱节：两根管道的端部未充分接合或接口脱离。</source>
        <translation>Disjointed: The ends of the two pipes are not fully joined or the interface is detached.</translation>
    </message>
    <message>
        <source>轻度脱节—管道端部有少量泥土挤入</source>
        <translation>Slight disjointing - a little soil has been squeezed in at the pipe ends</translation>
    </message>
    <message>
        <source>中度脱节—脱节距离不大于20mm</source>
        <translation>Medium disjointing - the gap is not more than 20mm</translation>
    </message>
    <message>
        <source>重度脱节—脱节距离为20mm~50mm</source>
        <translation>Heavy disjointing - the gap is 20mm~50mm</translation>
    </message>
    <message>
        <source>严重脱节—脱节距离为50mm以上</source>
        <translation>Serious disjointing - the gap is more than 50mm</translation>
    </message>
    <message>
        <source>（TL）接口材料脱落</source>
        <translation>Interface material shedding</translation>
    </message>
    <message>
        <source>接口材料脱落：橡胶圈、沥青、水泥等类似的接口材料进入管道。</source>
        <translation>Interface material shedding: rubber ring, asphalt, cement and other similar interface materials enter the pipeline.</translation>
    </message>
    <message>
        <source>接口材料在管道内水平方向中心线上部可见</source>
        <translation>The interface material is visible in the upper part of the horizontal centerline of the pipe</translation>
    </message>
    <message>
        <source>接口材料在管道内水平方向中心线下部可见</source>
        <translation>The interface material is visible in the lower part of the horizontal centerline of the pipe</translation>
    </message>
    <message>
        <source>（AJ）支管暗接</source>
        <translation>Branch pipe secretly connect</translation>
    </message>
    <message>
        <source>支管暗接：支管未通过检查井直接侧向接入主管。</source>
        <translation>The branch pipe is concealed: the branch pipe does not pass through the inspection well and is directly connected to the supervisor.</translation>
    </message>
    <message>
        <source>支管进入主管内的长度不大于主管直径10% </source>
        <translation>The length of the branch pipe entering the main pipe is not more than 10% of the diameter of the main pipe</translation>
    </message>
    <message>
        <source>支管进入主管内的长度在主管直径10％~20%</source>
        <translation>The length of the branch pipe entering the main pipe is 10%~20% of the diameter of the main pipe.</translation>
    </message>
    <message>
        <source>支管进入主管内的长度大于主管直径20%</source>
        <translation>The length of the branch pipe entering the main pipe is greater than 20% of the diameter of the main pipe</translation>
    </message>
    <message>
        <source>（CR）异物穿入</source>
        <translation>Foreign matter penetration</translation>
    </message>
    <message>
        <source>异物穿入：非管道系统附属设施的物体穿透管壁进入管内。</source>
        <translation>Foreign matter penetration: Objects in the auxiliary equipment of the non-pipeline system penetrate the pipe wall into the pipe.</translation>
    </message>
    <message>
        <source>异物在管道内且占用过水断面面积不大于10%</source>
        <translation>The foreign matter is in the pipeline and the area of the occupied water cross section is not more than 10%</translation>
    </message>
    <message>
        <source>异物在管道内且占用过水断面面积为10％~30%</source>
        <translation>The foreign matter is in the pipeline and the cross-sectional area of the occupied water is 10%~30%</translation>
    </message>
    <message>
        <source>异物在管道内且占用过水断面面积大于30％</source>
        <translation>Foreign matter is in the pipeline and the cross-sectional area of the occupied water is more than 30%</translation>
    </message>
    <message>
        <source>（SL）渗漏</source>
        <translation>Leakage</translation>
    </message>
    <message>
        <source>渗漏：管外的水流入管道。</source>
        <translation>Leakage: Water outside the pipe flows into the pipe.</translation>
    </message>
    <message>
        <source>滴漏—水持续从缺陷点滴出，沿管壁流动</source>
        <translation>Drip - water continues to drip from the defect and flows along the pipe wall</translation>
    </message>
    <message>
        <source>线漏—水持续从缺陷点流出，并脱离管壁流动</source>
        <translation>Line leakage—water continues to flow out of the defect and out of the pipe wall</translation>
    </message>
    <message>
        <source>涌漏—水从缺陷点涌出，涌漏水面的面积不大于管道断面的1/3</source>
        <translation>Gushing - water rushes from the defect point, the area of the water leakage surface is not more than 1/3 of the pipeline</translation>
    </message>
    <message>
        <source>喷漏—水从缺陷点大量涌出或喷出，涌漏水面的面积大于管道断面的1/3</source>
        <translation>Leakage—The water rushes or ejects from the defect point, and the area of the leaking water surface is larger than 1/3 of the pipeline.</translation>
    </message>
    <message>
        <source>（CJ）沉积</source>
        <translation>Deposition</translation>
    </message>
    <message>
        <source>沉积：杂质在管道底部沉淀淤积。</source>
        <translation>Deposition: Impurities deposit on the bottom of the pipeline.</translation>
    </message>
    <message>
        <source>沉积物厚度为管径的20%~30%</source>
        <translation>The thickness of the sediment is 20%~30% of the diameter of the pipe.</translation>
    </message>
    <message>
        <source>沉积物厚度在管径的30%~40%</source>
        <translation>The thickness of the sediment is 30%~40% of the diameter of the pipe.</translation>
    </message>
    <message>
        <source>沉积物厚度在管径的40%~50%</source>
        <translation>The thickness of the sediment is 40%~50% of the diameter of the pipe.</translation>
    </message>
    <message>
        <source>沉积物厚度大于管径的50% </source>
        <translation>The thickness of the sediment is greater than 50% of the pipe diameter</translation>
    </message>
    <message>
        <source>（JG）结垢</source>
        <translation>Scaling</translation>
    </message>
    <message>
        <source>结垢：管道内壁上的附着物。</source>
        <translation>Fouling: Attachment on the inner wall of the pipe.</translation>
    </message>
    <message>
        <source>硬质结垢造成的过水断面损失不大于15％</source>
        <translation>The cross section loss caused by hard scaling is not more than 15%</translation>
    </message>
    <message>
        <source>硬质结垢造成的过水断面损失在15％~25％</source>
        <translation>The cross section loss caused by hard scaling is 15％~25%</translation>
    </message>
    <message>
        <source>硬质结垢造成的过水断面损失在25％~50%</source>
        <translation>The cross section loss caused by hard scaling is 25％~50%</translation>
    </message>
    <message>
        <source>硬质结垢造成的过水断面损失大于50%</source>
        <translation>The cross section loss caused by hard scaling is more than 50%</translation>
    </message>
    <message>
        <source>（ZW）障碍物</source>
        <translation>Obstacle</translation>
    </message>
    <message>
        <source>障碍物：管道内影响过流的阻挡物。</source>
        <translation>Obstacle: A barrier in the pipeline that affects overcurrent.</translation>
    </message>
    <message>
        <source>过水断面损失不大于15%</source>
        <translation>The cross section loss is not more than 15%</translation>
    </message>
    <message>
        <source>过水断面损失在15%~25%</source>
        <translation>The cross section loss is 15%~25%</translation>
    </message>
    <message>
        <source>过水断面损失在25%~50%</source>
        <translation>The cross section loss is 25%~50%</translation>
    </message>
    <message>
        <source>过水断面损失大于50%</source>
        <translation>The cross section loss is more than 50%</translation>
    </message>
    <message>
        <source>（CQ）残墙、坝根</source>
        <translation>Residual wall, dam root</translation>
    </message>
    <message>
        <source>残墙、坝根：管道闭水试验时砌筑的临时砖墙封堵，试验后未拆除或拆除不彻底的遗留物。</source>
        <translation>Residual wall and dam root: The temporary brick wall built during the closed water test of the pipeline was blocked, and the incomplete remnants were not removed or removed after the test.</translation>
    </message>
    <message>
        <source>过水断面损失为在15%~25%之间</source>
        <translation>The cross section loss is between 15%~25%</translation>
    </message>
    <message>
        <source>过水断面损失在25%~50%之间</source>
        <translation>The cross section loss is between 25%~50%</translation>
    </message>
    <message>
        <source>（SG）树根</source>
        <translation>Root</translation>
    </message>
    <message>
        <source>树根：单根树根或是树根群自然生长进入管道。</source>
        <translation>Roots: Single roots or roots grow naturally into the pipeline.</translation>
    </message>
    <message>
        <source>（FZ）浮渣</source>
        <translation>Scum</translation>
    </message>
    <message>
        <source>浮渣：管道内水面上的漂浮物（该缺陷需记入检测记录表，不参与计算）。</source>
        <translation>Scum: A floating object on the surface of the pipeline (this defect needs to be recorded in the test record table and is not involved in the calculation).</translation>
    </message>
    <message>
        <source>零星的漂浮物，漂浮物占水面面积不大于30%</source>
        <translation>Sporadic floating objects, floating objects occupy no more than 30% of the water surface area</translation>
    </message>
    <message>
        <source>较多的漂浮物，漂浮物占水面面积为30%~60%</source>
        <translation>More floating objects, floating objects account for 30% to 60% of the water surface area</translation>
    </message>
    <message>
        <source>大量的漂浮物，漂浮物占水面面积大于60%</source>
        <translation>A large number of floating objects, floating objects occupy more than 60% of the water surface area</translation>
    </message>
    <message>
        <source>圆形</source>
        <translation>Circle</translation>
    </message>
    <message>
        <source>矩形</source>
        <translation>Rectangle</translation>
    </message>
    <message>
        <source>逆流</source>
        <translation>Upstream</translation>
    </message>
    <message>
        <source>顺流</source>
        <translation>Downstream</translation>
    </message>
    <message>
        <source>前进</source>
        <translation>Forward</translation>
    </message>
    <message>
        <source>后退</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>左转</source>
        <translation>Turn left</translation>
    </message>
    <message>
        <source>右转</source>
        <translation>Turn right</translation>
    </message>
    <message>
        <source>升</source>
        <translation>Up</translation>
    </message>
    <message>
        <source>降</source>
        <translation>Down</translation>
    </message>
    <message>
        <source>%1段/%2m</source>
        <translation>%1 sections/%2m</translation>
    </message>
    <message>
        <source>常规检验</source>
        <translation>Routine inspection</translation>
    </message>
    <message>
        <source>爬行器自走</source>
        <translation>Self-propelled crawler</translation>
    </message>
    <message>
        <source>无</source>
        <translation>None</translation>
    </message>
    <message>
        <source>高压水枪</source>
        <translation>High-pressure water jet</translation>
    </message>
    <message>
        <source>本次共检测%1段管道，评估%2段管道</source>
        <translation>%1 pipe sections were inspected and %2 sections assessed</translation>
    </message>
    <message>
        <source>分%1段</source>
        <translation>%1 sections</translation>
    </message>
    <message>
        <source>总计</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>检查井</source>
        <translation>Inspection well</translation>
    </message>
    <message>
        <source>砖砌</source>
        <translation>Brick</translation>
    </message>
    <message>
        <source>铸铁</source>
        <translation>Cast iron</translation>
    </message>
    <message>
        <source>level</source>
        <translation>level</translation>
    </message>
    <message>
        <source>No or slight defects, structural condition is basically unaffected, but there is the possibility of potential deterioration</source>
        <translation>No or slight defects, structural condition is basically unaffected, but there is the possibility of potential deterioration</translation>
    </message>
    <message>
        <source>无或有轻微缺陷，结构状况基本不受影响，但具有潜在变坏的可能</source>
        <translation>No or slight defects, the structural condition is basically unaffected, but it may deteriorate</translation>
    </message>
    <message>
        <source>Pipeline defects are significantly more than level 1, and there is a tendency of deterioration</source>
        <translation>Pipeline defects are significantly more than level 1, and there is a tendency of deterioration</translation>
    </message>
    <message>
        <source>管段缺陷明显超过一级，具有变坏的趋势</source>
        <translation>Pipeline defects are clearly worse than grade 1 and tend to deteriorate</translation>
    </message>
    <message>
        <source>Pipeline defects are serious, and structural condition is affected.</source>
        <translation>Pipeline defects are serious, and the structural condition is affected</translation>
    </message>
    <message>
        <source>管段缺陷严重，结构状况受到影响</source>
        <translation>Pipeline defects are serious, and the structural condition is affected</translation>
    </message>
    <message>
        <source>There are major pipeline defects, serious damage or impending damage.</source>
        <translation>There are major pipeline defects, serious damage or impending damage</translation>
    </message>
    <message>
        <source>管段存在重大缺陷，损坏严重或即将导致破坏</source>
        <translation>There are major pipeline defects, serious damage or impending failure</translation>
    </message>
    <message>
        <source>The structural conditions are basically intact, no need to repair</source>
        <translation>The structural conditions are basically intact, no need to repair</translation>
    </message>
    <message>
        <source>结构条件基本完好，不修复</source>
        <translation>The structure is basically intact, no repair needed</translation>
    </message>
    <message>
        <source>The structure will not be damaged in a short period of time, but there should be a plan to repair</source>
        <translation>The structure will not be damaged in a short period of time, but there should be a plan to repair</translation>
    </message>
    <message>
        <source>结构在短期内不会发生破坏现象，但应做修复计划</source>
        <translation>The structure will not fail in the short term, but a repair should be planned</translation>
    </message>
    <message>
        <source>The structure may be damaged in a short period of time, and it should be repaired as soon as possible</source>
        <translation>The structure may be damaged in a short period of time, and it should be repaired as soon as possible</translation>
    </message>
    <message>
        <source>结构在短期内可能会发生破坏，应尽快修复</source>
        <translation>The structure may fail in the short term and should be repaired as soon as possible</translation>
    </message>
    <message>
        <source>The structure has been damaged or is about to be damaged,  and it should be repaired immediately</source>
        <translation>The structure has been damaged or is about to be damaged,  and it should be repaired immediately</translation>
    </message>
    <message>
        <source>结构已经发生或即将发生破坏，应立即修复</source>
        <translation>The structure has failed or is about to fail and should be repaired immediately</translation>
    </message>
    <message>
        <source>No or slight impact, the pipeline operation is basically unaffected</source>
        <translation>No or slight impact, the pipeline operation is basically unaffected</translation>
    </message>
    <message>
        <source>无或有轻微影响，管道运行基本不受影响</source>
        <translation>No or slight impact, the pipeline operation is basically unaffected</translation>
    </message>
    <message>
        <source>The flow in pipeline is to a certain extent blocked, but the operation is not affected much</source>
        <translation>The flow in pipeline is to a certain extent blocked, but the operation is not affected much</translation>
    </message>
    <message>
        <source>管道过流有一定的受阻，运行受影响不大</source>
        <translation>The flow in the pipeline is blocked to some extent, but the operation is not much affected</translation>
    </message>
    <message>
        <source>The flow in pipeline is seriously blocked, the operation is significantly affected</source>
        <translation>The flow in pipeline is seriously blocked, the operation is significantly affected</translation>
    </message>
    <message>
        <source>管道过流受阻比较严重，运行受到明显影响</source>
        <translation>The flow in the pipeline is seriously blocked, the operation is clearly affected</translation>
    </message>
    <message>
        <source>The flow in pipeline is very seriously blocked, soon or it has already caused the paralysis of operation</source>
        <translation>The flow in pipeline is very seriously blocked, soon or it has already caused the paralysis of operation</translation>
    </message>
    <message>
        <source>管道过流受阻很严重，即将或已经导致运行瘫痪</source>
        <translation>The flow in the pipeline is very seriously blocked and the operation is or will soon be paralysed</translation>
    </message>
    <message>
        <source>No obvious defects to be processed</source>
        <translation>No obvious defects to be processed</translation>
    </message>
    <message>
        <source>没有明显需要处理的缺陷</source>
        <translation>No obvious defects to be handled</translation>
    </message>
    <message>
        <source>No need for immediate processing, but should arrange a treatment plan</source>
        <translation>No need for immediate processing, but should arrange a treatment plan</translation>
    </message>
    <message>
        <source>没有立即进行处理的必要，但宜安排处理计划</source>
        <translation>No need for immediate handling, but a treatment plan should be arranged</translation>
    </message>
    <message>
        <source>It should be handled as soon as possible after comprehensive consideration, which is based on the underlying data</source>
        <translation>It should be handled as soon as possible after comprehensive consideration, which is based on the underlying data</translation>
    </message>
    <message>
        <source>根据基础数据进行全面的考虑，应尽快处理</source>
        <translation>Should be handled as soon as possible after a comprehensive review of the underlying data</translation>
    </message>
    <message>
        <source>The water delivery function is seriously affected and should be processed immediately</source>
        <translation>The water delivery function is seriously affected and should be processed immediately</translation>
    </message>
    <message>
        <source>输水功能受到严重影响，应立即进行处理</source>
        <translation>The conveyance is seriously affected and should be handled immediately</translation>
    </message>
    <message>
        <source>Local defect</source>
        <translation>Local defect</translation>
    </message>
    <message>
        <source>局部缺陷</source>
        <translation>Local defect</translation>
    </message>
    <message>
        <source>Partial or whole defect</source>
        <translation>Partial or whole defect</translation>
    </message>
    <message>
        <source>部分或整体缺陷</source>
        <translation>Partial or whole defect</translation>
    </message>
    <message>
        <source>Whole defect</source>
        <translation>Whole defect</translation>
    </message>
    <message>
        <source>整体缺陷</source>
        <translation>Whole defect</translation>
    </message>
    <message>
        <source>heavy manhole covers (on road)</source>
        <translation>heavy manhole covers (on road)</translation>
    </message>
    <message>
        <source>Storm water inlet</source>
        <translation>Storm water inlet</translation>
    </message>
    <message>
        <source>Inspection well</source>
        <translation>Inspection well</translation>
    </message>
    <message>
        <source>Continuous concealed well</source>
        <translation>Continuous concealed well</translation>
    </message>
    <message>
        <source>Overflow well</source>
        <translation>Overflow well</translation>
    </message>
    <message>
        <source>Drop well</source>
        <translation>Drop well</translation>
    </message>
    <message>
        <source>Trapped well</source>
        <translation>Trapped well</translation>
    </message>
    <message>
        <source>Flushing well</source>
        <translation>Flushing well</translation>
    </message>
    <message>
        <source>Silt well</source>
        <translation>Silt well</translation>
    </message>
    <message>
        <source>Gate well</source>
        <translation>Gate well</translation>
    </message>
    <message>
        <source>Tide gate well</source>
        <translation>Tide gate well</translation>
    </message>
    <message>
        <source>Inverted siphon</source>
        <translation>Inverted siphon</translation>
    </message>
    <message>
        <source>Others</source>
        <translation>Others</translation>
    </message>
    <message>
        <source>rain grate lost</source>
        <translation>rain grate lost</translation>
    </message>
    <message>
        <source>rain grate breakage</source>
        <translation>rain grate breakage</translation>
    </message>
    <message>
        <source>rain outlet frame breakage</source>
        <translation>rain outlet frame breakage</translation>
    </message>
    <message>
        <source>cover frame gap</source>
        <translation>cover frame gap</translation>
    </message>
    <message>
        <source>cover frame height difference</source>
        <translation>cover frame height difference</translation>
    </message>
    <message>
        <source>hole clogged</source>
        <translation>hole clogged</translation>
    </message>
    <message>
        <source>rain frame protruding</source>
        <translation>rain frame protruding</translation>
    </message>
    <message>
        <source>smelly</source>
        <translation>smelly</translation>
    </message>
    <message>
        <source>road settlement or stagnant water</source>
        <translation>road settlement or stagnant water</translation>
    </message>
    <message>
        <source>manhole covers buried</source>
        <translation>manhole covers buried</translation>
    </message>
    <message>
        <source>manhole covers lost</source>
        <translation>manhole covers lost</translation>
    </message>
    <message>
        <source>manhole covers breakage</source>
        <translation>manhole covers breakage</translation>
    </message>
    <message>
        <source>manhole frame breakage</source>
        <translation>manhole frame breakage</translation>
    </message>
    <message>
        <source>cover frame protruding or sunken</source>
        <translation>cover frame protruding or sunken</translation>
    </message>
    <message>
        <source>beating and acoustic</source>
        <translation>beating and acoustic</translation>
    </message>
    <message>
        <source>surrounding roadsides breakage or collapsed</source>
        <translation>surrounding roadsides breakage or collapsed</translation>
    </message>
    <message>
        <source>manhole covers marked wrongly</source>
        <translation>manhole covers marked wrongly</translation>
    </message>
    <message>
        <source>hinge or chain breakage</source>
        <translation>hinge or chain breakage</translation>
    </message>
    <message>
        <source>crack or leakage</source>
        <translation>crack or leakage</translation>
    </message>
    <message>
        <source>plaster flaking</source>
        <translation>plaster flaking</translation>
    </message>
    <message>
        <source>mud siltation or sundries</source>
        <translation>mud siltation or sundries</translation>
    </message>
    <message>
        <source>water flow blocked</source>
        <translation>water flow blocked</translation>
    </message>
    <message>
        <source>illegal pipe connection</source>
        <translation>illegal pipe connection</translation>
    </message>
    <message>
        <source>well tilt</source>
        <translation>well tilt</translation>
    </message>
    <message>
        <source>connecting-pipe abnormal</source>
        <translation>connecting-pipe abnormal</translation>
    </message>
    <message>
        <source>ant-falling net lost</source>
        <translation>ant-falling net lost</translation>
    </message>
    <message>
        <source>chain or lock</source>
        <translation>chain or lock</translation>
    </message>
    <message>
        <source>ladder loose, corroded or defective</source>
        <translation>ladder loose, corroded or defective</translation>
    </message>
    <message>
        <source>Wall dirt</source>
        <translation>Wall dirt</translation>
    </message>
    <message>
        <source>Wall Cracks</source>
        <translation>Wall Cracks</translation>
    </message>
    <message>
        <source>Wall leakage</source>
        <translation>Wall leakage</translation>
    </message>
    <message>
        <source>plaster fall off</source>
        <translation>plaster fall off</translation>
    </message>
    <message>
        <source>pipe orifice hole</source>
        <translation>pipe orifice hole</translation>
    </message>
    <message>
        <source>launder breakage</source>
        <translation>launder breakage</translation>
    </message>
    <message>
        <source>shaft bottom silt or sundries</source>
        <translation>shaft bottom silt or sundries</translation>
    </message>
    <message>
        <source>water stream blocked</source>
        <translation>water stream blocked</translation>
    </message>
    <message>
        <source>scum</source>
        <translation>scum</translation>
    </message>
    <message>
        <source>(PL) Rupture</source>
        <translation>(PL) Rupture</translation>
    </message>
    <message>
        <source>(BX) Deformation</source>
        <translation>(BX) Deformation</translation>
    </message>
    <message>
        <source>(FS) Corrosion</source>
        <translation>(FS) Corrosion</translation>
    </message>
    <message>
        <source>(CK) Misplaced</source>
        <translation>(CK) Misplaced</translation>
    </message>
    <message>
        <source>(QF) Undulation</source>
        <translation>(QF) Undulation</translation>
    </message>
    <message>
        <source>(TJ)  Disjointed</source>
        <translation>(TJ)  Disjointed</translation>
    </message>
    <message>
        <source>(TL) Interface material shedding</source>
        <translation>(TL) Interface material shedding</translation>
    </message>
    <message>
        <source>(AJ) Secret connection of branch pipe</source>
        <translation>(AJ) Secret connection of branch pipe</translation>
    </message>
    <message>
        <source>(CR) Foreign matter penetration</source>
        <translation>(CR) Foreign matter penetration</translation>
    </message>
    <message>
        <source>(SL) Leakage</source>
        <translation>(SL) Leakage</translation>
    </message>
    <message>
        <source>(CJ) Deposition</source>
        <translation>(CJ) Deposition</translation>
    </message>
    <message>
        <source>(JG) Scaling</source>
        <translation>(JG) Scaling</translation>
    </message>
    <message>
        <source>(ZW) Obstacle</source>
        <translation>(ZW) Obstacle</translation>
    </message>
    <message>
        <source>(CQ) Residual wall, dam root</source>
        <translation>(CQ) Residual wall, dam root</translation>
    </message>
    <message>
        <source>(SG) Root</source>
        <translation>(SG) Root</translation>
    </message>
    <message>
        <source>(FZ) Scum</source>
        <translation>(FZ) Scum</translation>
    </message>
    <message>
        <source>(ZC)Normal</source>
        <translation>(ZC)Normal</translation>
    </message>
    <message>
        <source>Don&apos;t interpretatin</source>
        <translation>Don&apos;t interpretatin</translation>
    </message>
    <message>
        <source>Structural defects</source>
        <translation>Structural defects</translation>
    </message>
    <message>
        <source>Functional defects</source>
        <translation>Functional defects</translation>
    </message>
    <message>
        <source>level %1</source>
        <translation>level %1</translation>
    </message>
    <message>
        <source>Vertical %1 meters, ring to %2%3</source>
        <translation>Vertical %1 meters, ring to %2%3</translation>
    </message>
    <message>
        <source>ReinforcedConcretePipe</source>
        <translation>ReinforcedConcretePipe</translation>
    </message>
    <message>
        <source>GH钢筋混凝土管</source>
        <translation>GH Reinforced concrete pipe</translation>
    </message>
    <message>
        <source>BL玻璃钢管</source>
        <translation>BL Fibreglass pipe</translation>
    </message>
    <message>
        <source>GG钢管</source>
        <translation>GG Steel pipe</translation>
    </message>
    <message>
        <source>HDPE双壁波纹管</source>
        <translation>HDPE Double-wall corrugated pipe</translation>
    </message>
    <message>
        <source>HN混凝土管</source>
        <translation>HN Concrete pipe</translation>
    </message>
    <message>
        <source>SL塑料管</source>
        <translation>SL Plastic pipe</translation>
    </message>
    <message>
        <source>SM石棉水泥管</source>
        <translation>SM Asbestos cement pipe</translation>
    </message>
    <message>
        <source>TC陶瓷管</source>
        <translation>TC Ceramic pipe</translation>
    </message>
    <message>
        <source>TT陶土管</source>
        <translation>TT Vitrified clay pipe</translation>
    </message>
    <message>
        <source>ZS砖石沟</source>
        <translation>ZS Masonry channel</translation>
    </message>
    <message>
        <source>ZT铸铁管</source>
        <translation>ZT Cast iron pipe</translation>
    </message>
    <message>
        <source>钢塑料复合管</source>
        <translation>Steel-plastic composite pipe</translation>
    </message>
    <message>
        <source>砂管</source>
        <translation>Sand pipe</translation>
    </message>
    <message>
        <source>Rainwater pipe</source>
        <translation>Rainwater pipe</translation>
    </message>
    <message>
        <source>Sewerage pipe</source>
        <translation>Sewerage pipe</translation>
    </message>
    <message>
        <source>Combined Sewer</source>
        <translation>Combined Sewer</translation>
    </message>
    <message>
        <source>Unknow</source>
        <translation>Unknow</translation>
    </message>
    <message>
        <source>BL Glass steel tube</source>
        <translation>BL Glass steel tube</translation>
    </message>
    <message>
        <source>GG Steel tube</source>
        <translation>GG Steel tube</translation>
    </message>
    <message>
        <source>GH Reinforced concrete pipe</source>
        <translation>GH Reinforced concrete pipe</translation>
    </message>
    <message>
        <source>HDPE Double-wall corrugated pipe</source>
        <translation>HDPE Double-wall corrugated pipe</translation>
    </message>
    <message>
        <source>HN Concrete pipe</source>
        <translation>HN Concrete pipe</translation>
    </message>
    <message>
        <source>SL Plastic pipe</source>
        <translation>SL Plastic pipe</translation>
    </message>
    <message>
        <source>SM Asbestos cement pipe</source>
        <translation>SM Asbestos cement pipe</translation>
    </message>
    <message>
        <source>TC Ceramic tube</source>
        <translation>TC Ceramic tube</translation>
    </message>
    <message>
        <source>TT Vitrified clay pipe</source>
        <translation>TT Vitrified clay pipe</translation>
    </message>
    <message>
        <source>ZS Masonry ditch</source>
        <translation>ZS Masonry ditch</translation>
    </message>
    <message>
        <source>ZT Cast-iron pipe</source>
        <translation>ZT Cast-iron pipe</translation>
    </message>
    <message>
        <source>Downcurrent</source>
        <translation>Downcurrent</translation>
    </message>
    <message>
        <source>Countercurrent</source>
        <translation>Countercurrent</translation>
    </message>
    <message>
        <source>YS雨水管道</source>
        <translation>YS Rainwater pipe</translation>
    </message>
    <message>
        <source>WS污水管道</source>
        <translation>WS Sewage pipe</translation>
    </message>
    <message>
        <source>HS雨污合流管道</source>
        <translation>HS Combined sewer pipe</translation>
    </message>
    <message>
        <source>CCTV Pipeline robot</source>
        <translation>CCTV Pipeline robot</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Default</translation>
    </message>
    <message>
        <source>Central business district and the area where there is Class-A civil building engineering nearby(K=10)</source>
        <translation>Central business district and the area where there is Class-A civil building engineering nearby(K=10)</translation>
    </message>
    <message>
        <source>The area where there are main traffic roads and there are Class-B civil building engineering nearby(K=6)</source>
        <translation>The area where there are main traffic roads and there are Class-B civil building engineering nearby(K=6)</translation>
    </message>
    <message>
        <source>The area where there are other roads and there are Class-C civil building engineering nearby(K=3)</source>
        <translation>The area where there are other roads and there are Class-C civil building engineering nearby(K=3)</translation>
    </message>
    <message>
        <source>All other regions or F &lt; 4(K=0)</source>
        <translation>All other regions or F &lt; 4(K=0)</translation>
    </message>
    <message>
        <source>General soil layer or F=0(T0)</source>
        <translation>General soil layer or F=0(T0)</translation>
    </message>
    <message>
        <source>1 Collapsible loess, 2 Collapsible loess,weak Expansive soil(T=6)</source>
        <translation>1 Collapsible loess, 2 Collapsible loess,weak Expansive soil(T=6)</translation>
    </message>
    <message>
        <source>Muddy soil(T=8)</source>
        <translation>Muddy soil(T=8)</translation>
    </message>
    <message>
        <source>Silt layer,Sludge(T=10)</source>
        <translation>Silt layer,Sludge(T=10)</translation>
    </message>
    <message>
        <source>Unnormal path:</source>
        <translation>Unnormal path:</translation>
    </message>
    <message>
        <source>%1 sections/%2m</source>
        <translation>%1 sections/%2m</translation>
    </message>
    <message>
        <source>From </source>
        <translation>From </translation>
    </message>
    <message>
        <source> to </source>
        <translation> to </translation>
    </message>
    <message>
        <source>Routine test</source>
        <translation>Routine test</translation>
    </message>
    <message>
        <source>Totally %1 sections of pipelines are tested and evaluated this time</source>
        <translation>Totally %1 sections of pipelines are tested and evaluated this time</translation>
    </message>
    <message>
        <source>Totally %1 sections of pipelines are tested and  %2 sections evaluated this time</source>
        <translation>Totally %1 sections of pipelines are tested and  %2 sections evaluated this time</translation>
    </message>
    <message>
        <source>%1 section</source>
        <translation>%1 section</translation>
    </message>
    <message>
        <source>There is Level-%4 %5 deformation in the position of longitudinal %1m and circumferential %2%3</source>
        <translation>Grade %4 %5 at %1 m along the pipe, circumferential position %2%3</translation>
    </message>
    <message>
        <source>Totally %1 sections of pipelines are evaluated, and there are defects in %2 positions</source>
        <translation>Totally %1 sections of pipelines are evaluated, and there are defects in %2 positions</translation>
    </message>
    <message>
        <source>%1 section have structural defect </source>
        <translation>%1 section have structural defect </translation>
    </message>
    <message>
        <source>%1 section functional defect </source>
        <translation>%1 section functional defect </translation>
    </message>
    <message>
        <source> then </source>
        <translation> then </translation>
    </message>
    <message>
        <source>%1 section exist structural and functional defects  at the same time</source>
        <translation>%1 section exist structural and functional defects  at the same time</translation>
    </message>
    <message>
        <source>,%1 section don&apos;t exist defect .</source>
        <translation>,%1 section don&apos;t exist defect .</translation>
    </message>
    <message>
        <source>%1 section functional defect</source>
        <translation>%1 section functional defect</translation>
    </message>
    <message>
        <source>%1m</source>
        <translation>%1m</translation>
    </message>
    <message>
        <source>%1mm</source>
        <translation>%1mm</translation>
    </message>
    <message>
        <source>image %1</source>
        <translation>image %1</translation>
    </message>
    <message>
        <source>The report template %1 is missing.</source>
        <translation>The report template %1 is missing.</translation>
    </message>
    <message>
        <source>结构性缺陷</source>
        <translation>Structural defect</translation>
    </message>
    <message>
        <source>功能性缺陷</source>
        <translation>Functional defect</translation>
    </message>
    <message>
        <source>%1.%2</source>
        <translation>%1. %2</translation>
    </message>
    <message>
        <source>(%1)%2.%3</source>
        <translation>(%1) %2. %3</translation>
    </message>
    <message>
        <source>彩虹,灰色,红色,绿色,蓝色,灰度负片</source>
        <translation>Rainbow,Grey,Red,Green,Blue,Grey negative</translation>
    </message>
    <message>
        <source>正常：未发现缺陷，管道状态良好。</source>
        <translation>Normal: no defect found, the pipe is in good condition.</translation>
    </message>
    <message>
        <source>破裂：管道的外部压力超过自身的承受力致使管子发生破裂。</source>
        <translation>Rupture: the external pressure on the pipe exceeds its strength and breaks the pipe.</translation>
    </message>
    <message>
        <source>级</source>
        <translation>grade</translation>
    </message>
    <message>
        <source>雨水管道</source>
        <translation>Rainwater pipe</translation>
    </message>
    <message>
        <source>混凝土管</source>
        <translation>Concrete pipe</translation>
    </message>
    <message>
        <source>示例市政工程有限公司</source>
        <translation>Example Municipal Engineering Co., Ltd.</translation>
    </message>
    <message>
        <source>雨水井,检查井,连接暗井,溢流井,跌水井,水封井,冲洗井,沉泥井,闸门井,潮门井,倒虹管,其它</source>
        <translation>Rainwater well,Inspection well,Concealed junction well,Overflow well,Drop well,Water-seal well,Flushing well,Silt well,Gate well,Tide gate well,Inverted siphon,Other</translation>
    </message>
    <message>
        <source>砖砌,塑料,钢筋混凝土</source>
        <translation>Brick,Plastic,Reinforced concrete</translation>
    </message>
    <message>
        <source>铸铁,钢筋混凝土,塑料</source>
        <translation>Cast iron,Reinforced concrete,Plastic</translation>
    </message>
    <message>
        <source>雨水管道,污水管道,雨污合流管道</source>
        <translation>Rainwater pipe,Sewage pipe,Combined sewer pipe</translation>
    </message>
    <message>
        <source>玻璃钢管,钢管,钢筋混凝土管,双壁波纹管,混凝土管,塑料管,石棉水泥管,陶瓷管,陶土管,砖石沟,铸铁管,PVCU加筋管</source>
        <translation>Glass-fibre reinforced plastic pipe,Steel pipe,Reinforced concrete pipe,Double-wall corrugated pipe,Concrete pipe,Plastic pipe,Asbestos cement pipe,Ceramic pipe,Vitrified clay pipe,Masonry channel,Cast iron pipe,Ribbed PVC-U pipe</translation>
    </message>
    <message>
        <source>井盖埋没,井盖丢失,井盖破损,井框破损,盖框间隙,盖框高差,盖框突出或凹陷,跳动和声响,周边路面破损、沉降,井盖标示错误,重型井盖(道路上)</source>
        <translation>Cover buried,Cover missing,Cover broken,Frame broken,Cover-frame gap,Cover-frame height difference,Cover-frame raised or sunken,Rocking and noise,Surrounding road damaged or settled,Wrong cover marking,Heavy-duty cover (on road)</translation>
    </message>
    <message>
        <source>链条或锁具,爬梯松锈蚀或缺损,井壁泥垢,井壁裂缝,井壁渗漏,抹面脱落,管口孔洞,流槽破损,井底积泥、杂物,水流不畅,浮渣</source>
        <translation>Chain or lock,Ladder loose rusted or missing,Silt on well wall,Crack in well wall,Leak in well wall,Plaster fallen off,Hole at pipe opening,Flow channel damaged,Silt or debris at well bottom,Poor flow,Scum</translation>
    </message>
    <message>
        <source>雨水箅丢失,雨水箅破损,雨水口框破损,盖框间隙,盖框高差,孔眼堵塞,雨水口框突出,异臭,路面沉降或积水</source>
        <translation>Grate missing,Grate broken,Inlet frame broken,Cover-frame gap,Cover-frame height difference,Openings blocked,Inlet frame raised,Odour,Road settled or ponding</translation>
    </message>
    <message>
        <source>铰或链条损坏,裂缝或渗漏,抹面剥落,积泥或杂物,水流受阻,私接连管,井体倾斜,连管异常,防坠网</source>
        <translation>Hinge or chain damaged,Crack or leakage,Plaster peeling,Silt or debris,Flow obstructed,Illegal connection,Inlet body tilted,Connecting pipe abnormal,Anti-fall net</translation>
    </message>
    <message>
        <source>%1,环向%2位置</source>
        <translation>%1, circumferential position %2</translation>
    </message>
    <message>
        <source>%1,环向%2位置，纵向长度%3m</source>
        <translation>%1, circumferential position %2, longitudinal length %3 m</translation>
    </message>
    <message>
        <source>The report template %1 cannot be read: %2.</source>
        <translation>The report template %1 cannot be read: %2.</translation>
    </message>
    <message>
        <source>%1, the position of circumferential %2  . </source>
        <translation>%1, the position of circumferential %2  . </translation>
    </message>
    <message>
        <source>%1, the position of circumferential %2  , longitudinal length of %3m .</source>
        <translation>%1, the position of circumferential %2  , longitudinal length of %3m .</translation>
    </message>
</context>
<context>
    <name>QSegment</name>
    <message>
        <source>黑体</source>
        <translation>Microsoft YaHei</translation>
    </message>
</context>
<context>
    <name>QSystemInfo</name>
    <message>
        <source>Unknow</source>
        <translation>Unknow</translation>
    </message>
    <message>
        <source>TestType</source>
        <translation>TestType</translation>
    </message>
    <message>
        <source>RoutineWitnessTest</source>
        <translation>RoutineWitnessTest</translation>
    </message>
    <message>
        <source>RoutineInspection</source>
        <translation>RoutineInspection</translation>
    </message>
    <message>
        <source>SampleInspection</source>
        <translation>SampleInspection</translation>
    </message>
    <message>
        <source>DelegateInspection</source>
        <translation>DelegateInspection</translation>
    </message>
    <message>
        <source>Others</source>
        <translation>Others</translation>
    </message>
    <message>
        <source>MoveMode</source>
        <translation>MoveMode</translation>
    </message>
    <message>
        <source>ArtificialTraction</source>
        <translation>ArtificialTraction</translation>
    </message>
    <message>
        <source>FloatingRaft</source>
        <translation>FloatingRaft</translation>
    </message>
    <message>
        <source>CrawlerWalk</source>
        <translation>CrawlerWalk</translation>
    </message>
    <message>
        <source>BlockingWay</source>
        <translation>BlockingWay</translation>
    </message>
    <message>
        <source>None</source>
        <translation>None</translation>
    </message>
    <message>
        <source>AirSeal</source>
        <translation>AirSeal</translation>
    </message>
    <message>
        <source>BrickPlug</source>
        <translation>BrickPlug</translation>
    </message>
    <message>
        <source>AirBagBrickPlug</source>
        <translation>AirBagBrickPlug</translation>
    </message>
    <message>
        <source>CatchmentWay</source>
        <translation>CatchmentWay</translation>
    </message>
    <message>
        <source>TempDrainPipe</source>
        <translation>TempDrainPipe</translation>
    </message>
    <message>
        <source>TemporaryPumping</source>
        <translation>TemporaryPumping</translation>
    </message>
    <message>
        <source>HydrophobicWay</source>
        <translation>HydrophobicWay</translation>
    </message>
    <message>
        <source>WaterCannon</source>
        <translation>WaterCannon</translation>
    </message>
    <message>
        <source>HighPressureDredge</source>
        <translation>HighPressureDredge</translation>
    </message>
    <message>
        <source>InspectionWellMaterial</source>
        <translation>InspectionWellMaterial</translation>
    </message>
    <message>
        <source>Brick</source>
        <translation>Brick</translation>
    </message>
    <message>
        <source>Plastics</source>
        <translation>Plastics</translation>
    </message>
    <message>
        <source>ReinforcedConcrete</source>
        <translation>ReinforcedConcrete</translation>
    </message>
    <message>
        <source>UnKnow</source>
        <translation>UnKnow</translation>
    </message>
    <message>
        <source>ManholeCoversMaterial</source>
        <translation>ManholeCoversMaterial</translation>
    </message>
    <message>
        <source>CastIron</source>
        <translation>CastIron</translation>
    </message>
    <message>
        <source>PipeType</source>
        <translation>Pipe type</translation>
    </message>
    <message>
        <source>RainwaterPipeline</source>
        <translation>RainwaterPipeline</translation>
    </message>
    <message>
        <source>SeweragePipes</source>
        <translation>SeweragePipes</translation>
    </message>
    <message>
        <source>RainPollutionConfluencePipes</source>
        <translation>RainPollutionConfluencePipes</translation>
    </message>
    <message>
        <source>PipeMaterial</source>
        <translation>PipeMaterial</translation>
    </message>
    <message>
        <source>GlassSteelPipe</source>
        <translation>GlassSteelPipe</translation>
    </message>
    <message>
        <source>SteelPipe</source>
        <translation>SteelPipe</translation>
    </message>
    <message>
        <source>ReinforcedConcretePipe</source>
        <translation>ReinforcedConcretePipe</translation>
    </message>
    <message>
        <source>HDPE Double-WallCorrugatedPipe</source>
        <translation>HDPE Double-WallCorrugatedPipe</translation>
    </message>
    <message>
        <source>ConcretePipe</source>
        <translation>ConcretePipe</translation>
    </message>
    <message>
        <source>PlasticsPipe</source>
        <translation>PlasticsPipe</translation>
    </message>
    <message>
        <source>AsbestosCementPipe</source>
        <translation>AsbestosCementPipe</translation>
    </message>
    <message>
        <source>CeramicPipe</source>
        <translation>CeramicPipe</translation>
    </message>
    <message>
        <source>ClayPipe</source>
        <translation>ClayPipe</translation>
    </message>
    <message>
        <source>MasonryDitch</source>
        <translation>MasonryDitch</translation>
    </message>
    <message>
        <source>CastIconPipe</source>
        <translation>CastIconPipe</translation>
    </message>
    <message>
        <source>Reinforced-PVCU-Pipe</source>
        <translation>Reinforced-PVCU-Pipe</translation>
    </message>
    <message>
        <source>Steel-PlasticCompositePipe</source>
        <translation>Steel-PlasticCompositePipe</translation>
    </message>
    <message>
        <source>SandPipe</source>
        <translation>SandPipe</translation>
    </message>
    <message>
        <source>InterfaceShape</source>
        <translation>InterfaceShape</translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>Circle</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rectangle</translation>
    </message>
    <message>
        <source>Egg-Shaped</source>
        <translation>Egg-Shaped</translation>
    </message>
    <message>
        <source>Y-Shaped</source>
        <translation>Y-Shaped</translation>
    </message>
    <message>
        <source>InerfaceForm</source>
        <translation>InerfaceForm</translation>
    </message>
    <message>
        <source>RubberRingJoint</source>
        <translation>RubberRingJoint</translation>
    </message>
    <message>
        <source>SocketRubberRingJoint</source>
        <translation>SocketRubberRingJoint</translation>
    </message>
    <message>
        <source>SleeveRubberRingJoint</source>
        <translation>SleeveRubberRingJoint</translation>
    </message>
    <message>
        <source>ElectricalHotMeltTapeJoint</source>
        <translation>ElectricalHotMeltTapeJoint</translation>
    </message>
    <message>
        <source>HeatShrinkableBeltJoint</source>
        <translation>HeatShrinkableBeltJoint</translation>
    </message>
    <message>
        <source>Cast-in-placeConcreteRingJoint</source>
        <translation>Cast-in-placeConcreteRingJoint</translation>
    </message>
    <message>
        <source>Cast-in-placeConcreteRingFlexibilityJoint</source>
        <translation>Cast-in-placeConcreteRingFlexibilityJoint</translation>
    </message>
    <message>
        <source>SteelMeshCementMortarJoint</source>
        <translation>SteelMeshCementMortarJoint</translation>
    </message>
    <message>
        <source>InstitutionCode</source>
        <translation>InstitutionCode</translation>
    </message>
    <message>
        <source>UnitName</source>
        <translation>UnitName</translation>
    </message>
    <message>
        <source>UnitSite</source>
        <translation>UnitSite</translation>
    </message>
    <message>
        <source>ContactNumber</source>
        <translation>ContactNumber</translation>
    </message>
    <message>
        <source>PostCode</source>
        <translation>PostCode</translation>
    </message>
    <message>
        <source>Contacts</source>
        <translation>Contacts</translation>
    </message>
    <message>
        <source>Reporters</source>
        <translation>Reporters</translation>
    </message>
    <message>
        <source>OriginPosition</source>
        <translation>OriginPosition</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>ReportTemplate</source>
        <translation>ReportTemplate</translation>
    </message>
    <message>
        <source>Province</source>
        <translation>Province</translation>
    </message>
    <message>
        <source>City</source>
        <translation>City</translation>
    </message>
    <message>
        <source>District</source>
        <translation>District</translation>
    </message>
    <message>
        <source>KVT_QX420_Settings.xml</source>
        <translation>KVT_QX420_Settings.xml</translation>
    </message>
    <message>
        <source>KVT_QX420_Settings_En.xml</source>
        <translation>KVT_QX420_Settings_En.xml</translation>
    </message>
    <message>
        <source>Technical Specification for Inspection and Evaluation of Urban Sewer (CJJ 181-2012)</source>
        <translation>Technical Specification for Inspection and Evaluation of Urban Sewer (CJJ 181-2012)</translation>
    </message>
    <message>
        <source>Velmark Province</source>
        <translation>Velmark Province</translation>
    </message>
    <message>
        <source>Tarvick</source>
        <translation>Tarvick</translation>
    </message>
    <message>
        <source>Quarrow district</source>
        <translation>Quarrow district</translation>
    </message>
    <message>
        <source>Kestrova</source>
        <translation>Kestrova</translation>
    </message>
</context>
<context>
    <name>QWordEngine</name>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
</context>
<context>
    <name>RecordingSession</name>
    <message>
        <source>当前视频保存路径不存在,请重设</source>
        <translation>The video save path does not exist, please reset it</translation>
    </message>
    <message>
        <source>录像失败</source>
        <translation>Recording failed</translation>
    </message>
    <message>
        <source>创建HQV文件失败</source>
        <translation>Failed to create the HQV file</translation>
    </message>
    <message>
        <source>停止录像</source>
        <translation>Stop recording</translation>
    </message>
    <message>
        <source>确定要停止录像吗?</source>
        <translation>Sure to stop recording?</translation>
    </message>
    <message>
        <source>请先停止录像,再退出!</source>
        <translation>Please stop recording, then quit!</translation>
    </message>
    <message>
        <source>录像</source>
        <translation>Record</translation>
    </message>
    <message>
        <source>录像丢帧: %1</source>
        <translation>Frames dropped: %1</translation>
    </message>
    <message>
        <source>录像文件写入失败(磁盘已满?),录像已停止</source>
        <translation>The video file could not be written (is the disk full?); the recording has stopped</translation>
    </message>
    <message>
        <source>字幕文件写入失败(磁盘已满?)</source>
        <translation>The subtitle file could not be written (is the disk full?)</translation>
    </message>
    <message>
        <source>字幕文件写入失败(磁盘已满?),字幕未截至录像结尾,保持原样</source>
        <translation>The subtitle file could not be written (is the disk full?): it is kept as it was and does not end with the video</translation>
    </message>
</context>
<context>
    <name>RecordingTailWait</name>
    <message>
        <source>正在保存录像,请稍候...</source>
        <translation>Saving the recording, please wait...</translation>
    </message>
</context>
<context>
    <name>ReportWrittenPrompt</name>
    <message>
        <source>Prompt</source>
        <translation>Prompt</translation>
    </message>
    <message>
        <source>The report was written to %1.
Do you want to open it?</source>
        <translation>The report was written to %1.
Do you want to open it?</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Prompt</translation>
    </message>
    <message>
        <source>报告已保存到 %1。
是否打开？</source>
        <translation>The report was written to %1.
Do you want to open it?</translation>
    </message>
</context>
<context>
    <name>SaveFileNameConfig</name>
    <message>
        <source>命名方式</source>
        <translation>File naming</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>.HQV</source>
        <translation>.HQV</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>退出</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>检测日期</source>
        <translation>Test date</translation>
    </message>
    <message>
        <source>检测地点</source>
        <translation>Location</translation>
    </message>
    <message>
        <source>井号</source>
        <translation>Well No.</translation>
    </message>
    <message>
        <source>命名项有重复，请重新选择</source>
        <translation>A naming item is chosen twice, please choose again</translation>
    </message>
</context>
<context>
    <name>SonarDefectsFoundDlg</name>
    <message>
        <source>缺陷判读</source>
        <translation>Judge defect</translation>
    </message>
    <message>
        <source>缺陷名称:</source>
        <translation>Defect name:</translation>
    </message>
    <message>
        <source>缺陷等级:</source>
        <translation>Defect level:</translation>
    </message>
    <message>
        <source>环向起点:</source>
        <translation>Ring start:</translation>
    </message>
    <message>
        <source>环向终点:</source>
        <translation>Ring end:</translation>
    </message>
    <message>
        <source>备注信息:</source>
        <translation>Remarks:</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>CANCEL</translation>
    </message>
</context>
<context>
    <name>SonarModulMainDlg</name>
    <message>
        <source>声纳检测配置</source>
        <translation>Sonar inspection settings</translation>
    </message>
    <message>
        <source>检测信息</source>
        <translation>Inspection information</translation>
    </message>
    <message>
        <source>扫描控制</source>
        <translation>Scan control</translation>
    </message>
    <message>
        <source>100</source>
        <translation>100</translation>
    </message>
    <message>
        <source>扫描半径</source>
        <translation>Scan radius</translation>
    </message>
    <message>
        <source>10</source>
        <translation>10</translation>
    </message>
    <message>
        <source>脉冲宽度</source>
        <translation>Pulse width</translation>
    </message>
    <message>
        <source>5</source>
        <translation>5</translation>
    </message>
    <message>
        <source>信号增益</source>
        <translation>Signal gain</translation>
    </message>
    <message>
        <source>声波速度(m/s)</source>
        <translation>Sound speed (m/s)</translation>
    </message>
    <message>
        <source>起始距离(m)  </source>
        <translation>Start distance (m)  </translation>
    </message>
    <message>
        <source>设定</source>
        <translation>Set</translation>
    </message>
    <message>
        <source>清零</source>
        <translation>Zero</translation>
    </message>
    <message>
        <source>管壁轮廓</source>
        <translation>Wall contour</translation>
    </message>
    <message>
        <source>图像设置</source>
        <translation>Image settings</translation>
    </message>
    <message>
        <source>在图像中显示探头状态信息</source>
        <translation>Show the probe status in the image</translation>
    </message>
    <message>
        <source>色谱图表</source>
        <translation>Colour map</translation>
    </message>
    <message>
        <source>数据采集</source>
        <translation>Data acquisition</translation>
    </message>
    <message>
        <source>打开数据</source>
        <translation>Open data</translation>
    </message>
    <message>
        <source>报告</source>
        <translation>Report</translation>
    </message>
    <message>
        <source>生成视频</source>
        <translation>Make video</translation>
    </message>
    <message>
        <source>三维显示</source>
        <translation>3D view</translation>
    </message>
    <message>
        <source>系统配置</source>
        <translation>System settings</translation>
    </message>
    <message>
        <source>帮助</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>关于</source>
        <translation>About</translation>
    </message>
    <message>
        <source>退出</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>请先停止扫描或录制,再停止采集</source>
        <translation>Please stop scanning or recording before you stop the acquisition</translation>
    </message>
    <message>
        <source>开始采集</source>
        <translation>Start acquisition</translation>
    </message>
    <message>
        <source>停止采集</source>
        <translation>Stop acquisition</translation>
    </message>
    <message>
        <source>正在录像,不能修改</source>
        <translation>Recording, cannot be changed</translation>
    </message>
    <message>
        <source>管道声纳检测系统</source>
        <translation>Pipe Sonar Inspection System</translation>
    </message>
    <message>
        <source>版本号</source>
        <translation>Version</translation>
    </message>
</context>
<context>
    <name>SonarSysParamConfigDlg</name>
    <message>
        <source>系统设置</source>
        <translation>System setting</translation>
    </message>
    <message>
        <source>选项维护</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>选项列表名称：</source>
        <translation>Option list name:</translation>
    </message>
    <message>
        <source>选项列表内容：</source>
        <translation>Option list content:</translation>
    </message>
    <message>
        <source>up</source>
        <translation>up</translation>
    </message>
    <message>
        <source>down</source>
        <translation>down</translation>
    </message>
    <message>
        <source>add</source>
        <translation>add</translation>
    </message>
    <message>
        <source>del</source>
        <translation>del</translation>
    </message>
    <message>
        <source>编辑选项内容：</source>
        <translation>Edit option:</translation>
    </message>
    <message>
        <source>  ok  </source>
        <translation>  ok  </translation>
    </message>
    <message>
        <source>高级设置</source>
        <translation>Advanced settings</translation>
    </message>
    <message>
        <source>数据存储设置 </source>
        <translation>Data storage settings</translation>
    </message>
    <message>
        <source>数据保存路径:</source>
        <translation>Data folder:</translation>
    </message>
    <message>
        <source>更改</source>
        <translation>Modify</translation>
    </message>
    <message>
        <source>截图保存路径:</source>
        <translation>Screenshot save path:</translation>
    </message>
    <message>
        <source>采集相关设置 </source>
        <translation>Acquisition settings </translation>
    </message>
    <message>
        <source>声纳录制间距(mm):</source>
        <translation>Sonar recording interval (mm):</translation>
    </message>
    <message>
        <source>报警相关设置 </source>
        <translation>Alarm settings </translation>
    </message>
    <message>
        <source>角度报警值(度)  :</source>
        <translation>Angle alarm (degrees)  :</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>CANCEL</translation>
    </message>
    <message>
        <source>检查井类型</source>
        <translation>Inspection well type</translation>
    </message>
    <message>
        <source>检查井材质</source>
        <translation>Inspection well material</translation>
    </message>
    <message>
        <source>井盖材质</source>
        <translation>Well cover material</translation>
    </message>
    <message>
        <source>管道类型</source>
        <translation>Pipe type</translation>
    </message>
    <message>
        <source>管道材质</source>
        <translation>Pipe material</translation>
    </message>
    <message>
        <source>视频保存路径</source>
        <translation>Video save path</translation>
    </message>
    <message>
        <source>截图保存路径</source>
        <translation>Screenshot save path</translation>
    </message>
</context>
<context>
    <name>SonarVideoPlayerDlg</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>当前影像：kvt-pipetmp.dat</source>
        <translation>Current image: kvt-pipetmp.dat</translation>
    </message>
    <message>
        <source>状态：</source>
        <translation>State:</translation>
    </message>
    <message>
        <source>1/1帧</source>
        <translation>Frame 1/1</translation>
    </message>
    <message>
        <source>打开</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>播放</source>
        <translation>Play</translation>
    </message>
    <message>
        <source>停止</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>前一帧</source>
        <translation>Previous frame</translation>
    </message>
    <message>
        <source>下一帧</source>
        <translation>Next frame</translation>
    </message>
    <message>
        <source>减慢</source>
        <translation>Slower</translation>
    </message>
    <message>
        <source>快进</source>
        <translation>Faster</translation>
    </message>
    <message>
        <source>启动预览</source>
        <translation>Start preview</translation>
    </message>
    <message>
        <source>开始录制</source>
        <translation>Start recording</translation>
    </message>
    <message>
        <source>S</source>
        <translation>S</translation>
    </message>
    <message>
        <source>W</source>
        <translation>W</translation>
    </message>
    <message>
        <source>网格</source>
        <translation>Grid</translation>
    </message>
    <message>
        <source>圆环</source>
        <translation>Rings</translation>
    </message>
    <message>
        <source>标尺</source>
        <translation>Ruler</translation>
    </message>
    <message>
        <source>截图</source>
        <translation>Snapshot</translation>
    </message>
    <message>
        <source>当前文件保存路径不存在,请重设</source>
        <translation>The current save folder does not exist, please set it again</translation>
    </message>
    <message>
        <source>创建ZLQ文件失败</source>
        <translation>Could not create the ZLQ file</translation>
    </message>
    <message>
        <source>正处于【扫描录制】状态，停止扫描将同时终止录制？</source>
        <translation>Scanning and recording: stopping the scan also ends the recording. Stop?</translation>
    </message>
    <message>
        <source>设备当前正处于【扫描录制】状态，确认要停止录制吗？</source>
        <translation>The device is scanning and recording. Do you want to stop the recording?</translation>
    </message>
    <message>
        <source>当前影像:</source>
        <translation>Current image:</translation>
    </message>
    <message>
        <source>停止播放</source>
        <translation>Stop playback</translation>
    </message>
    <message>
        <source>正在播放</source>
        <translation>Playing</translation>
    </message>
    <message>
        <source>暂停播放</source>
        <translation>Pause playback</translation>
    </message>
    <message>
        <source>停止预览</source>
        <translation>Stop preview</translation>
    </message>
    <message>
        <source>扫描预览</source>
        <translation>Scan preview</translation>
    </message>
    <message>
        <source>扫描录制</source>
        <translation>Scan and record</translation>
    </message>
    <message>
        <source>状态:</source>
        <translation>State:</translation>
    </message>
    <message>
        <source>  播放速度:%1倍</source>
        <translation>  Playback speed: %1x</translation>
    </message>
    <message>
        <source>已检测长度:%1m 录制总帧数:%2</source>
        <translation>Inspected length: %1 m  Frames recorded: %2</translation>
    </message>
    <message>
        <source>帧</source>
        <translation>Frame</translation>
    </message>
    <message>
        <source>暂停</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>停止扫描</source>
        <translation>Stop scanning</translation>
    </message>
    <message>
        <source>开始扫描</source>
        <translation>Start scanning</translation>
    </message>
    <message>
        <source>停止录制</source>
        <translation>Stop recording</translation>
    </message>
    <message>
        <source>声纳文件写入失败，已有%1帧未能保存到文件中，录制仅保留在内存中</source>
        <translation>Writing the sonar file failed: %1 frames could not be saved to the file, the recording is kept in memory only</translation>
    </message>
    <message>
        <source>保存截图文件</source>
        <translation>Save snapshot</translation>
    </message>
    <message>
        <source>Images (*.png)</source>
        <translation>Images (*.png)</translation>
    </message>
</context>
<context>
    <name>SubtitleConfigDlg</name>
    <message>
        <source>视频叠加字幕配置</source>
        <translation>Video overlay subtitle settings</translation>
    </message>
    <message>
        <source>字体</source>
        <translation>Font</translation>
    </message>
    <message>
        <source>字体颜色</source>
        <translation>Font colour</translation>
    </message>
    <message>
        <source>字体边框颜色</source>
        <translation>Font outline colour</translation>
    </message>
    <message>
        <source>背景色</source>
        <translation>Background colour</translation>
    </message>
    <message>
        <source>恢复默认设置</source>
        <translation>Restore defaults</translation>
    </message>
    <message>
        <source>字幕示例</source>
        <translation>Subtitle sample</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>退出</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>选择字幕背景色</source>
        <translation>Choose the subtitle background colour</translation>
    </message>
</context>
<context>
    <name>SysParamConfigDlg</name>
    <message>
        <source>系统设置</source>
        <translation>System setting</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>CANCEL</translation>
    </message>
    <message>
        <source>视频叠加设置 </source>
        <translation>Video overlay settings</translation>
    </message>
    <message>
        <source>工程描述:</source>
        <translation>Project info:</translation>
    </message>
    <message>
        <source>报警声音:</source>
        <translation>Alarm sound:</translation>
    </message>
    <message>
        <source>状态信息:</source>
        <translation>status info:</translation>
    </message>
    <message>
        <source>前视辅灯:</source>
        <translation>Led enhance:</translation>
    </message>
    <message>
        <source>日期显示:</source>
        <translation>Date display:</translation>
    </message>
    <message>
        <source>报警显示:</source>
        <translation>Alarm display:</translation>
    </message>
    <message>
        <source>距离报警:</source>
        <translation>Distance alarm:</translation>
    </message>
    <message>
        <source>离合模式:</source>
        <translation>Clutch mode:</translation>
    </message>
    <message>
        <source>报警设置</source>
        <translation>Alarm system</translation>
    </message>
    <message>
        <source>轮径选择:</source>
        <translation>Wheel diameter         :</translation>
    </message>
    <message>
        <source>加大(10寸)</source>
        <translation>XL(10 inches)</translation>
    </message>
    <message>
        <source>大(8寸)</source>
        <translation>L(8 inches)</translation>
    </message>
    <message>
        <source>中(6寸)</source>
        <translation>M(6 inches)</translation>
    </message>
    <message>
        <source>小(4寸)</source>
        <translation>S(4 inches)</translation>
    </message>
    <message>
        <source>距离报警值:</source>
        <translation>Distance alarm value    :</translation>
    </message>
    <message>
        <source>倾角报警值:</source>
        <translation>Inclination alarm value:</translation>
    </message>
    <message>
        <source>气压报警值:</source>
        <translation>Air pressure alarm value:</translation>
    </message>
    <message>
        <source>距离设置:</source>
        <translation>Distance setting:</translation>
    </message>
    <message>
        <source>坡度校正值:</source>
        <translation>Slope correction value:</translation>
    </message>
    <message>
        <source>数据存储设置 </source>
        <translation>Data storage settings</translation>
    </message>
    <message>
        <source>视频保存路径:</source>
        <translation>Video save path     :</translation>
    </message>
    <message>
        <source>更改</source>
        <translation>Modify</translation>
    </message>
    <message>
        <source>截图保存路径:</source>
        <translation>Screenshot save path:</translation>
    </message>
    <message>
        <source>定向复位H-V:</source>
        <translation>Reset H-V:</translation>
    </message>
    <message>
        <source>方位角显示方式:</source>
        <translation>Azimuth display mode:</translation>
    </message>
    <message>
        <source>时钟</source>
        <translation>clock</translation>
    </message>
    <message>
        <source>镜头俯仰速度:</source>
        <translation>Camera Up-Down V:</translation>
    </message>
    <message>
        <source>镜头旋转速度:</source>
        <translation>Camera Rotate V:</translation>
    </message>
    <message>
        <source>前视辅灯亮度:</source>
        <translation>Main Video Sub Led:</translation>
    </message>
    <message>
        <source>前视频参数配置</source>
        <translation>Main Video Config</translation>
    </message>
    <message>
        <source>表头显示:</source>
        <translation>Titles Info:</translation>
    </message>
    <message>
        <source>视频保存路径</source>
        <translation>Video save path</translation>
    </message>
    <message>
        <source>截图保存路径</source>
        <translation>Screenshot save path</translation>
    </message>
    <message>
        <source>字幕配置</source>
        <translation>Subtitles</translation>
    </message>
    <message>
        <source>V:0</source>
        <translation>V:0</translation>
    </message>
    <message>
        <source>挂载声纳:</source>
        <translation>Sonar fitted:</translation>
    </message>
    <message>
        <source>表头设置</source>
        <translation>Title block</translation>
    </message>
    <message>
        <source>视频画面比例:</source>
        <translation>Video aspect ratio:</translation>
    </message>
    <message>
        <source>线缆校准</source>
        <translation>Cable calibration</translation>
    </message>
    <message>
        <source>命名方式</source>
        <translation>File naming</translation>
    </message>
    <message>
        <source>自适应</source>
        <translation>Fit</translation>
    </message>
    <message>
        <source>罗盘</source>
        <translation>Compass</translation>
    </message>
</context>
<context>
    <name>TestConfigDlg</name>
    <message>
        <source>测试配置</source>
        <translation>Test settings</translation>
    </message>
    <message>
        <source>老化测试配置</source>
        <translation>Burn-in test settings</translation>
    </message>
    <message>
        <source>云台自动升降：</source>
        <translation>Automatic lift:</translation>
    </message>
    <message>
        <source>云台升降范围：</source>
        <translation>Lift range:</translation>
    </message>
    <message>
        <source>镜头水平旋转：</source>
        <translation>Camera horizontal rotation:</translation>
    </message>
    <message>
        <source>镜头垂直旋转：</source>
        <translation>Camera vertical rotation:</translation>
    </message>
    <message>
        <source>镜头垂直范围：</source>
        <translation>Camera vertical range:</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>退出</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>升降范围和垂直范围须填整数</source>
        <translation>The lift range and the vertical range must be whole numbers</translation>
    </message>
    <message>
        <source>云台升降范围须在0到%1之间，且上限大于下限</source>
        <translation>The lift range must lie between 0 and %1, with the upper limit above the lower one</translation>
    </message>
    <message>
        <source>镜头垂直范围须在%1到%2之间，且上限大于下限</source>
        <translation>The camera vertical range must lie between %1 and %2, with the upper limit above the lower one</translation>
    </message>
</context>
<context>
    <name>TextDialog</name>
    <message>
        <source>Input text</source>
        <translation>Input text</translation>
    </message>
    <message>
        <source>Select font...</source>
        <translation>Select font...</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>TitlesConfigDlg</name>
    <message>
        <source>版头设置</source>
        <translation>Title block</translation>
    </message>
    <message>
        <source>版头设置 </source>
        <translation>Title block </translation>
    </message>
    <message>
        <source>项目名称:</source>
        <translation>Project name:</translation>
    </message>
    <message>
        <source>检测地点:</source>
        <translation>Location:</translation>
    </message>
    <message>
        <source>管道类型:</source>
        <translation>Pipe type:</translation>
    </message>
    <message>
        <source>管径/断面尺寸:</source>
        <translation>Diameter/section size:</translation>
    </message>
    <message>
        <source>材质:</source>
        <translation>Material:</translation>
    </message>
    <message>
        <source>检测方向:</source>
        <translation>Inspection direction:</translation>
    </message>
    <message>
        <source>管道编号:</source>
        <translation>Pipe No.:</translation>
    </message>
    <message>
        <source>埋深:</source>
        <translation>Buried depth:</translation>
    </message>
    <message>
        <source>检测日期:</source>
        <translation>Inspection date:</translation>
    </message>
    <message>
        <source>检测单位:</source>
        <translation>Unit of test:</translation>
    </message>
    <message>
        <source>检测人员:</source>
        <translation>Inspector:</translation>
    </message>
    <message>
        <source>显示时长:</source>
        <translation>Show for:</translation>
    </message>
    <message>
        <source>否</source>
        <translation>No</translation>
    </message>
    <message>
        <source>color: rgb(255, 255, 255);</source>
        <translation>color: rgb(255, 255, 255);</translation>
    </message>
    <message>
        <source>10s</source>
        <translation>10s</translation>
    </message>
    <message>
        <source>总是显示</source>
        <translation>Always shown</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>CANCEL</translation>
    </message>
</context>
<context>
    <name>ToolBar</name>
    <message>
        <source>画笔</source>
        <translation>Pen</translation>
    </message>
    <message>
        <source>插入直线</source>
        <translation>Insert straight line</translation>
    </message>
    <message>
        <source>插入矩形区域</source>
        <translation>Insert rectangular area</translation>
    </message>
    <message>
        <source>插入椭圆区域</source>
        <translation>Insert ellipse area</translation>
    </message>
    <message>
        <source>标定尺寸:连接图中两个激光点</source>
        <translation>Calibration size: two laser points in the connection diagram</translation>
    </message>
    <message>
        <source>测量角度</source>
        <translation>Measuring angle</translation>
    </message>
    <message>
        <source>插入箭头</source>
        <translation>Insert arrow</translation>
    </message>
    <message>
        <source>测试长度(提示:请先标定尺寸)</source>
        <translation>Test length (Hint: please calibrate first)</translation>
    </message>
    <message>
        <source>插入文本</source>
        <translation>Insert text</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Delete</translation>
    </message>
</context>
<context>
    <name>TraceMapDlg</name>
    <message>
        <source>示踪</source>
        <translation>Tracer</translation>
    </message>
    <message>
        <source>坡度示意图</source>
        <translation>Slope diagram</translation>
    </message>
    <message>
        <source>管线路径示意图</source>
        <translation>Pipeline path diagram</translation>
    </message>
</context>
<context>
    <name>VideoParamConfigDlg</name>
    <message>
        <source>前视频参数配置</source>
        <translation>Main Video Param Config</translation>
    </message>
    <message>
        <source>视频模式   :</source>
        <translation>Video Mode:</translation>
    </message>
    <message>
        <source>视频清晰度:</source>
        <translation>Video Resolution:</translation>
    </message>
    <message>
        <source>室内</source>
        <translation>Indoor</translation>
    </message>
    <message>
        <source>室外</source>
        <translation>Outdoor</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>CANCEL</translation>
    </message>
</context>
<context>
    <name>VideoTextConfigDlg</name>
    <message>
        <source>输入描述信息：</source>
        <translation>Enter description:</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>CANCEL</translation>
    </message>
    <message>
        <source>OSD</source>
        <translation>OSD</translation>
    </message>
</context>
<context>
    <name>WallContourAnlyseDlg</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>排除</source>
        <translation>Exclude</translation>
    </message>
    <message>
        <source>70</source>
        <translation>70</translation>
    </message>
    <message>
        <source>显示管壁轮廓</source>
        <translation>Show wall contour</translation>
    </message>
    <message>
        <source>抓取管壁轮廓</source>
        <translation>Capture wall contour</translation>
    </message>
    <message>
        <source>启用轮廓编辑</source>
        <translation>Edit contour</translation>
    </message>
    <message>
        <source>保存管壁轮廓</source>
        <translation>Save wall contour</translation>
    </message>
    <message>
        <source>应用到所有帧</source>
        <translation>Apply to all frames</translation>
    </message>
    <message>
        <source>自动设置管道中心</source>
        <translation>Set the pipe centre automatically</translation>
    </message>
    <message>
        <source>采集转角纠正图像</source>
        <translation>Capture roll-corrected image</translation>
    </message>
    <message>
        <source>手动修正图像转角</source>
        <translation>Correct the image roll by hand</translation>
    </message>
    <message>
        <source>修正角度：</source>
        <translation>Correction angle:</translation>
    </message>
    <message>
        <source>角度旋转：</source>
        <translation>Rotation:</translation>
    </message>
    <message>
        <source>左</source>
        <translation>Left</translation>
    </message>
    <message>
        <source>右</source>
        <translation>Right</translation>
    </message>
    <message>
        <source>缺陷类型：</source>
        <translation>Defect kind:</translation>
    </message>
    <message>
        <source>变形</source>
        <translation>Deformation</translation>
    </message>
    <message>
        <source>隐藏管壁轮廓</source>
        <translation>Hide wall contour</translation>
    </message>
    <message>
        <source>禁用管壁编辑</source>
        <translation>Stop editing wall</translation>
    </message>
    <message>
        <source>启用管壁编辑</source>
        <translation>Edit wall</translation>
    </message>
    <message>
        <source>正常</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>已成功保存管壁轮廓编辑</source>
        <translation>The wall contour edits were saved</translation>
    </message>
    <message>
        <source>管壁轮廓编辑保存失败</source>
        <translation>Saving the wall contour edits failed</translation>
    </message>
    <message>
        <source>已成功应用当前管壁轮廓到所有帧</source>
        <translation>The current wall contour was applied to all frames</translation>
    </message>
    <message>
        <source>管壁轮廓保存到文件失败</source>
        <translation>Saving the wall contour to the file failed</translation>
    </message>
    <message>
        <source>当前帧没有数据</source>
        <translation>The current frame holds no data</translation>
    </message>
    <message>
        <source>缺陷信息保存到文件失败</source>
        <translation>Saving the defect to the file failed</translation>
    </message>
</context>
<context>
    <name>WallPlanDlg</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>时钟12</source>
        <translation>12 o&apos;clock</translation>
    </message>
    <message>
        <source>40</source>
        <translation>40</translation>
    </message>
    <message>
        <source>30</source>
        <translation>30</translation>
    </message>
    <message>
        <source>20</source>
        <translation>20</translation>
    </message>
    <message>
        <source>10</source>
        <translation>10</translation>
    </message>
    <message>
        <source>mm</source>
        <translation>mm</translation>
    </message>
    <message>
        <source>-10</source>
        <translation>-10</translation>
    </message>
    <message>
        <source>-20</source>
        <translation>-20</translation>
    </message>
    <message>
        <source>-30</source>
        <translation>-30</translation>
    </message>
    <message>
        <source>-40</source>
        <translation>-40</translation>
    </message>
    <message>
        <source>距离(m)</source>
        <translation>Distance(m)</translation>
    </message>
</context>
<context>
    <name>WellDefectOptionsDlg</name>
    <message>
        <source>检查井缺陷</source>
        <translation>Inspection well defects</translation>
    </message>
    <message>
        <source>外部检查</source>
        <translation>Outside</translation>
    </message>
    <message>
        <source>内部检查</source>
        <translation>Inside</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>CANCEL</translation>
    </message>
    <message>
        <source>检查井</source>
        <translation>Inspection well</translation>
    </message>
    <message>
        <source>雨水口</source>
        <translation>Rainwater inlet</translation>
    </message>
</context>
<context>
    <name>XmlDocumentFile</name>
    <message>
        <source>the file could not be read and is kept as it is</source>
        <translation>the file could not be read and is kept as it is</translation>
    </message>
</context>
<context>
    <name>frmMessageBox</name>
    <message>
        <source>提示</source>
        <translation>Prompt</translation>
    </message>
    <message>
        <source>询问</source>
        <translation>Question</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>确定要删除吗?</source>
        <translation>Sure to delete?</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
</context>
</TS>
