VERSION 5.00
Begin VB.Form frmTuner
   Caption         =   "Quorvel"
   ClientHeight    =   3975
   ClientLeft      =   60
   ClientTop       =   345
   ClientWidth     =   6105
   Icon            =   "frmTuner.frx":0000
   ScaleHeight     =   3975
   ScaleWidth      =   6105
   StartUpPosition =   3  'Windows Default
   Begin Quorvel.LumPanel panMenu
      Align           =   1  'Align Top
      Height          =   420
      Left            =   0
      TabIndex        =   0
      Top             =   0
      Width           =   6105
      _ExtentX        =   10769
      _ExtentY        =   741
      Caption         =   ""
      BeginProperty Font {0BE35203-8F91-11CE-9DE3-00AA004BB851}
         Name            =   "MS Sans Serif"
         Size            =   8.25
         Charset         =   0
         Weight          =   400
         Underline       =   0   'False
         Italic          =   0   'False
         Strikethrough   =   0   'False
      EndProperty
      Begin Quorvel.LumButton cmdAction
         Height          =   330
         Index           =   4
         Left            =   45
         TabIndex        =   1
         ToolTipText     =   "Tune User Controls"
         Top             =   45
         Width           =   1005
         _ExtentX        =   1773
         _ExtentY        =   582
         BeginProperty Font {0BE35203-8F91-11CE-9DE3-00AA004BB851}
            Name            =   "MS Sans Serif"
            Size            =   8.25
            Charset         =   0
            Weight          =   400
            Underline       =   0   'False
            Italic          =   0   'False
            Strikethrough   =   0   'False
         EndProperty
         ForeColor       =   -2147483640
         MouseIcon       =   "frmTuner.frx":0010
         MousePointer    =   99
         Picture         =   "frmTuner.frx":0060
         Caption         =   "Tune"
         SelectedPicture =   "frmTuner.frx":0070
         PressedPicture  =   "frmTuner.frx":0070
         BeginProperty FontSelected {0BE35203-8F91-11CE-9DE3-00AA004BB851}
            Name            =   "MS Sans Serif"
            Size            =   8.25
            Charset         =   0
            Weight          =   400
            Underline       =   0   'False
            Italic          =   0   'False
            Strikethrough   =   0   'False
         EndProperty
         BeginProperty FontPressed {0BE35203-8F91-11CE-9DE3-00AA004BB851}
            Name            =   "MS Sans Serif"
            Size            =   8.25
            Charset         =   0
            Weight          =   400
            Underline       =   0   'False
            Italic          =   0   'False
            Strikethrough   =   0   'False
         EndProperty
         AutoRedraw      =   -1  'True
      End
      Begin Quorvel.LumButton cmdAction
         Height          =   330
         Index           =   1
         Left            =   1293
         TabIndex        =   2
         ToolTipText     =   "Save VB Project"
         Top             =   45
         Width           =   1005
         _ExtentX        =   1773
         _ExtentY        =   582
         BeginProperty Font {0BE35203-8F91-11CE-9DE3-00AA004BB851}
            Name            =   "MS Sans Serif"
            Size            =   8.25
            Charset         =   0
            Weight          =   400
            Underline       =   0   'False
            Italic          =   0   'False
            Strikethrough   =   0   'False
         EndProperty
         ForeColor       =   -2147483640
         MouseIcon       =   "frmTuner.frx":0010
         MousePointer    =   99
         Picture         =   "frmTuner.frx":0080
         Caption         =   "Save"
         SelectedPicture =   "frmTuner.frx":0090
         PressedPicture  =   "frmTuner.frx":0090
         BeginProperty FontSelected {0BE35203-8F91-11CE-9DE3-00AA004BB851}
            Name            =   "MS Sans Serif"
            Size            =   8.25
            Charset         =   0
            Weight          =   400
            Underline       =   0   'False
            Italic          =   0   'False
            Strikethrough   =   0   'False
         EndProperty
         BeginProperty FontPressed {0BE35203-8F91-11CE-9DE3-00AA004BB851}
            Name            =   "MS Sans Serif"
            Size            =   8.25
            Charset         =   0
            Weight          =   400
            Underline       =   0   'False
            Italic          =   0   'False
            Strikethrough   =   0   'False
         EndProperty
         AutoRedraw      =   -1  'True
      End
      Begin Quorvel.LumButton cmdAction
         Height          =   330
         Index           =   5
         Left            =   2541
         TabIndex        =   3
         ToolTipText     =   "Display Instructions"
         Top             =   45
         Width           =   1005
         _ExtentX        =   1773
         _ExtentY        =   582
         BeginProperty Font {0BE35203-8F91-11CE-9DE3-00AA004BB851}
            Name            =   "MS Sans Serif"
            Size            =   8.25
            Charset         =   0
            Weight          =   400
            Underline       =   0   'False
            Italic          =   0   'False
            Strikethrough   =   0   'False
         EndProperty
         ForeColor       =   -2147483640
         MouseIcon       =   "frmTuner.frx":0010
         MousePointer    =   99
         Picture         =   "frmTuner.frx":00A0
         Caption         =   "Help"
         SelectedPicture =   "frmTuner.frx":00B0
         PressedPicture  =   "frmTuner.frx":00B0
         BeginProperty FontSelected {0BE35203-8F91-11CE-9DE3-00AA004BB851}
            Name            =   "MS Sans Serif"
            Size            =   8.25
            Charset         =   0
            Weight          =   400
            Underline       =   0   'False
            Italic          =   0   'False
            Strikethrough   =   0   'False
         EndProperty
         BeginProperty FontPressed {0BE35203-8F91-11CE-9DE3-00AA004BB851}
            Name            =   "MS Sans Serif"
            Size            =   8.25
            Charset         =   0
            Weight          =   400
            Underline       =   0   'False
            Italic          =   0   'False
            Strikethrough   =   0   'False
         EndProperty
         AutoRedraw      =   -1  'True
      End
      Begin Quorvel.LumButton cmdAction
         Height          =   330
         Index           =   6
         Left            =   3789
         TabIndex        =   4
         ToolTipText     =   "Program Info"
         Top             =   45
         Width           =   1005
         _ExtentX        =   1773
         _ExtentY        =   582
         BeginProperty Font {0BE35203-8F91-11CE-9DE3-00AA004BB851}
            Name            =   "MS Sans Serif"
            Size            =   8.25
            Charset         =   0
            Weight          =   400
            Underline       =   0   'False
            Italic          =   0   'False
            Strikethrough   =   0   'False
         EndProperty
         ForeColor       =   -2147483640
         MouseIcon       =   "frmTuner.frx":0010
         MousePointer    =   99
         Picture         =   "frmTuner.frx":00C0
         Caption         =   "About"
         SelectedPicture =   "frmTuner.frx":00D0
         PressedPicture  =   "frmTuner.frx":00D0
         BeginProperty FontSelected {0BE35203-8F91-11CE-9DE3-00AA004BB851}
            Name            =   "MS Sans Serif"
            Size            =   8.25
            Charset         =   0
            Weight          =   400
            Underline       =   0   'False
            Italic          =   0   'False
            Strikethrough   =   0   'False
         EndProperty
         BeginProperty FontPressed {0BE35203-8F91-11CE-9DE3-00AA004BB851}
            Name            =   "MS Sans Serif"
            Size            =   8.25
            Charset         =   0
            Weight          =   400
            Underline       =   0   'False
            Italic          =   0   'False
            Strikethrough   =   0   'False
         EndProperty
         AutoRedraw      =   -1  'True
      End
      Begin Quorvel.LumButton cmdAction
         Height          =   330
         Index           =   2
         Left            =   5040
         TabIndex        =   5
         ToolTipText     =   "Exit program"
         Top             =   45
         Width           =   1005
         _ExtentX        =   1773
         _ExtentY        =   582
         BeginProperty Font {0BE35203-8F91-11CE-9DE3-00AA004BB851}
            Name            =   "MS Sans Serif"
            Size            =   8.25
            Charset         =   0
            Weight          =   400
            Underline       =   0   'False
            Italic          =   0   'False
            Strikethrough   =   0   'False
         EndProperty
         ForeColor       =   -2147483640
         MouseIcon       =   "frmTuner.frx":0010
         MousePointer    =   99
         Picture         =   "frmTuner.frx":00E0
         Caption         =   "Exit"
         SelectedPicture =   "frmTuner.frx":00F0
         PressedPicture  =   "frmTuner.frx":00F0
         BeginProperty FontSelected {0BE35203-8F91-11CE-9DE3-00AA004BB851}
            Name            =   "MS Sans Serif"
            Size            =   8.25
            Charset         =   0
            Weight          =   400
            Underline       =   0   'False
            Italic          =   0   'False
            Strikethrough   =   0   'False
         EndProperty
         BeginProperty FontPressed {0BE35203-8F91-11CE-9DE3-00AA004BB851}
            Name            =   "MS Sans Serif"
            Size            =   8.25
            Charset         =   0
            Weight          =   400
            Underline       =   0   'False
            Italic          =   0   'False
            Strikethrough   =   0   'False
         EndProperty
         AutoRedraw      =   -1  'True
      End
   End
   Begin VB.Label lblForm
      Caption         =   "Form:"
      Height          =   240
      Left            =   45
      Top             =   450
      Width           =   645
   End
   Begin VB.TextBox txtForm
      Height          =   285
      Left            =   675
      TabIndex        =   7
      Top             =   450
      Width           =   4695
   End
   Begin Quorvel.LumButton cmdAction
      Height          =   330
      Index           =   0
      Left            =   5580
      TabIndex        =   8
      ToolTipText     =   "Load VB Form"
      Top             =   450
      Width           =   330
      _ExtentX        =   582
      _ExtentY        =   582
      BeginProperty Font {0BE35203-8F91-11CE-9DE3-00AA004BB851}
         Name            =   "MS Sans Serif"
         Size            =   8.25
         Charset         =   0
         Weight          =   400
         Underline       =   0   'False
         Italic          =   0   'False
         Strikethrough   =   0   'False
      EndProperty
      ForeColor       =   -2147483640
      MouseIcon       =   "frmTuner.frx":0010
      MousePointer    =   99
      Picture         =   "frmTuner.frx":0020
      Caption         =   ""
      SelectedPicture =   "frmTuner.frx":0030
      PressedPicture  =   "frmTuner.frx":0030
      BeginProperty FontSelected {0BE35203-8F91-11CE-9DE3-00AA004BB851}
         Name            =   "MS Sans Serif"
         Size            =   8.25
         Charset         =   0
         Weight          =   400
         Underline       =   0   'False
         Italic          =   0   'False
         Strikethrough   =   0   'False
      EndProperty
      BeginProperty FontPressed {0BE35203-8F91-11CE-9DE3-00AA004BB851}
         Name            =   "MS Sans Serif"
         Size            =   8.25
         Charset         =   0
         Weight          =   400
         Underline       =   0   'False
         Italic          =   0   'False
         Strikethrough   =   0   'False
      EndProperty
      AutoRedraw      =   -1  'True
   End
   Begin VB.Label lblProject
      Caption         =   "Project:"
      Height          =   240
      Left            =   45
      Top             =   810
      Width           =   600
   End
   Begin VB.TextBox txtProject
      Height          =   285
      Left            =   675
      TabIndex        =   9
      Top             =   810
      Width           =   4695
   End
   Begin Quorvel.LumButton cmdAction
      Height          =   330
      Index           =   3
      Left            =   5580
      TabIndex        =   10
      ToolTipText     =   "Select VB Project"
      Top             =   810
      Width           =   330
      _ExtentX        =   582
      _ExtentY        =   582
      BeginProperty Font {0BE35203-8F91-11CE-9DE3-00AA004BB851}
         Name            =   "MS Sans Serif"
         Size            =   8.25
         Charset         =   0
         Weight          =   400
         Underline       =   0   'False
         Italic          =   0   'False
         Strikethrough   =   0   'False
      EndProperty
      ForeColor       =   -2147483640
      MouseIcon       =   "frmTuner.frx":0010
      MousePointer    =   99
      Picture         =   "frmTuner.frx":0040
      Caption         =   ""
      SelectedPicture =   "frmTuner.frx":0050
      PressedPicture  =   "frmTuner.frx":0050
      BeginProperty FontSelected {0BE35203-8F91-11CE-9DE3-00AA004BB851}
         Name            =   "MS Sans Serif"
         Size            =   8.25
         Charset         =   0
         Weight          =   400
         Underline       =   0   'False
         Italic          =   0   'False
         Strikethrough   =   0   'False
      EndProperty
      BeginProperty FontPressed {0BE35203-8F91-11CE-9DE3-00AA004BB851}
         Name            =   "MS Sans Serif"
         Size            =   8.25
         Charset         =   0
         Weight          =   400
         Underline       =   0   'False
         Italic          =   0   'False
         Strikethrough   =   0   'False
      EndProperty
      AutoRedraw      =   -1  'True
   End
   Begin VB.Label lblCodePage
      Caption         =   "Code page:"
      Height          =   240
      Left            =   45
      Top             =   1170
      Width           =   900
   End
   Begin VB.ComboBox cboCodePage
      Height          =   315
      Left            =   945
      Style           =   2  'Dropdown List
      TabIndex        =   11
      ToolTipText     =   "The ANSI code page the form's text is written in"
      Top             =   1170
      Width           =   3600
   End
   Begin Quorvel.LumSplitter lumSplit
      Height          =   1365
      Left            =   495
      TabIndex        =   12
      Top             =   1575
      Width           =   2580
      _ExtentX        =   4551
      _ExtentY        =   2408
      TilePercence    =   0
   End
   Begin VB.ListBox lstControls
      BeginProperty Font {0BE35203-8F91-11CE-9DE3-00AA004BB851}
         Name            =   "Courier New"
         Size            =   9
         Charset         =   0
         Weight          =   400
         Underline       =   0   'False
         Italic          =   0   'False
         Strikethrough   =   0   'False
      EndProperty
      Height          =   2490
      IntegralHeight  =   0   'False
      Left            =   45
      Style           =   1  'Checkbox
      TabIndex        =   13
      Top             =   1170
      Width           =   1725
   End
   Begin VB.TextBox txtMsg
      BeginProperty Font {0BE35203-8F91-11CE-9DE3-00AA004BB851}
         Name            =   "Courier New"
         Size            =   9
         Charset         =   0
         Weight          =   400
         Underline       =   0   'False
         Italic          =   0   'False
         Strikethrough   =   0   'False
      EndProperty
      Height          =   2760
      Left            =   1800
      Locked          =   -1  'True
      MultiLine       =   -1  'True
      ScrollBars      =   3  'Both
      TabIndex        =   14
      Top             =   1170
      Width           =   4200
   End
   Begin Quorvel.LumCommDlg dlgFile
      Left            =   4920
      Top             =   3240
      _ExtentX        =   847
      _ExtentY        =   847
   End
   Begin Quorvel.LumFormPos LumFormPos1
      Height          =   230
      Left            =   5520
      Top             =   3360
      Width           =   240
      _ExtentX        =   423
      _ExtentY        =   406
      MinHeight       =   4400
      MinWidth        =   6225
      CenterForm      =   0   'False
   End
End
Attribute VB_Name = "frmTuner"
