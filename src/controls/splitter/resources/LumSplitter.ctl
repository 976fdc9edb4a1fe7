VERSION 5.00
Begin VB.UserControl LumSplitter
   ClientHeight    =   1965
   ClientWidth     =   4785
   ScaleHeight     =   1965
   ScaleWidth      =   4785
   Begin VB.Label lblInfo
      AutoSize        =   -1  'True
      BackStyle       =   0  'Transparent
      Caption         =   "LumSplitter"
      BeginProperty Font {0BE35203-8F91-11CE-9DE3-00AA004BB851}
         Name            =   "MS Sans Serif"
         Size            =   9.75
         Charset         =   0
         Weight          =   400
         Underline       =   0   'False
         Italic          =   0   'False
         Strikethrough   =   0   'False
      EndProperty
      Height          =   240
      Index           =   0
      Left            =   315
      Top             =   0
      Width           =   1020
   End
   Begin VB.Label lblInfo
      AutoSize        =   -1  'True
      BackStyle       =   0  'Transparent
      Caption         =   "(must be behind its attached objects)"
      BeginProperty Font {0BE35203-8F91-11CE-9DE3-00AA004BB851}
         Name            =   "MS Sans Serif"
         Size            =   9.75
         Charset         =   0
         Weight          =   400
         Underline       =   0   'False
         Italic          =   0   'False
         Strikethrough   =   0   'False
      EndProperty
      Height          =   240
      Index           =   1
      Left            =   0
      Top             =   315
      Width           =   3375
   End
End
