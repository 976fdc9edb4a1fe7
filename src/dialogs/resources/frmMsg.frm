VERSION 5.00
Begin VB.Form frmMsg
   BorderStyle     =   1  'Fixed Single
   Caption         =   "Message"
   ClientHeight    =   2775
   ClientLeft      =   45
   ClientTop       =   330
   ClientWidth     =   6240
   ControlBox      =   0   'False
   BeginProperty Font {0BE35203-8F91-11CE-9DE3-00AA004BB851}
      Name            =   "Arial"
      Size            =   9.75
      Charset         =   0
      Weight          =   400
      Underline       =   0   'False
      Italic          =   0   'False
      Strikethrough   =   0   'False
   EndProperty
   Icon            =   "frmMsg.frx":0000
   KeyPreview      =   -1  'True
   MaxButton       =   0   'False
   MinButton       =   0   'False
   StartUpPosition =   3  'Windows Default
   Begin VB.Timer tmrStart
      Interval        =   20
   End
   Begin VB.TextBox txtFocus
      Height          =   375
      Left            =   5085
      Top             =   2475
      Width           =   1095
      Text            =   "Text1"
   End
   Begin Quorvel.LumButton cmdAction
      Height          =   375
      Index           =   2
      Left            =   3990
      TabIndex        =   1
      ToolTipText     =   "No, I do not want that"
      Top             =   2025
      Width           =   1500
      _ExtentX        =   2646
      _ExtentY        =   661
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
      MouseIcon       =   "frmMsg.frx":0030
      MousePointer    =   99
      Picture         =   "frmMsg.frx":0080
      Caption         =   "No"
      SelectedPicture =   "frmMsg.frx":0090
      PressedPicture  =   "frmMsg.frx":0090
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
      Height          =   375
      Index           =   0
      Left            =   2370
      TabIndex        =   2
      ToolTipText     =   "Return to the Program"
      Top             =   2025
      Width           =   1500
      _ExtentX        =   2646
      _ExtentY        =   661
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
      MouseIcon       =   "frmMsg.frx":0030
      MousePointer    =   99
      Picture         =   "frmMsg.frx":0040
      Caption         =   "OK"
      SelectedPicture =   "frmMsg.frx":0050
      PressedPicture  =   "frmMsg.frx":0050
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
      Height          =   375
      Index           =   1
      Left            =   750
      TabIndex        =   3
      ToolTipText     =   "Yes. I agree"
      Top             =   2025
      Width           =   1500
      _ExtentX        =   2646
      _ExtentY        =   661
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
      MouseIcon       =   "frmMsg.frx":0030
      MousePointer    =   99
      Picture         =   "frmMsg.frx":0060
      Caption         =   "Yes"
      SelectedPicture =   "frmMsg.frx":0070
      PressedPicture  =   "frmMsg.frx":0070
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
   Begin VB.TextBox txtMsg
      BackColor       =   &H8000000F&
      BorderStyle     =   0  'None
      Height          =   1410
      Left            =   0
      Locked          =   -1  'True
      MultiLine       =   -1  'True
      Top             =   540
      Width           =   6180
   End
   Begin VB.Label lblDisplay
      Alignment       =   2  'Center
      BackColor       =   &H80000010&
      ForeColor       =   &H80000014&
      Height          =   285
      Left            =   0
      Top             =   2475
      Width           =   6225
   End
   Begin VB.Label lblWelcome
      Alignment       =   2  'Center
      BackColor       =   &H80000010&
      ForeColor       =   &H80000014&
      Height          =   285
      Left            =   45
      Top             =   0
      Width           =   6180
   End
   Begin VB.Image imgQuestion
      Height          =   540
      Left            =   720
      Picture         =   "frmMsg.frx":0020
      Top             =   0
      Visible         =   0   'False
      Width           =   540
   End
   Begin VB.Image imgExclamatin
      Height          =   480
      Left            =   90
      Picture         =   "frmMsg.frx":0010
      Top             =   0
      Width           =   480
   End
   Begin Quorvel.LumFormPos LumFormPos1
      Height          =   230
      Left            =   5880
      Top             =   120
      Width           =   240
      _ExtentX        =   423
      _ExtentY        =   406
      MinHeight       =   0
      MinWidth        =   0
      CenterForm      =   0   'False
   End
End
Attribute VB_Name = "frmMsg"
