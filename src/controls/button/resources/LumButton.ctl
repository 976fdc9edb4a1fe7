VERSION 5.00
Begin VB.UserControl LumButton
   Begin VB.Timer timCapture
      Enabled         =   0   'False
      Interval        =   100
      Left            =   3960
      Top             =   210
   End
   Begin VB.PictureBox picBuffer
      AutoRedraw      =   -1  'True
      BorderStyle     =   0  'None
      Height          =   1500
      Left            =   1665
      TabIndex        =   1
      Top             =   1755
      Visible         =   0   'False
      Width           =   2760
      Begin VB.Image imgPicture
         Height          =   375
         Left            =   240
         Top             =   240
         Visible         =   0   'False
         Width           =   375
      End
      Begin VB.Image imgSelected
         Height          =   375
         Left            =   840
         Top             =   240
         Visible         =   0   'False
         Width           =   375
      End
      Begin VB.Image imgPressed
         Height          =   375
         Left            =   1440
         Top             =   240
         Visible         =   0   'False
         Width           =   375
      End
   End
   Begin VB.PictureBox picButton
      AutoRedraw      =   -1  'True
      BorderStyle     =   0  'None
      ForeColor       =   &H80000008&
      Height          =   1500
      Left            =   90
      TabIndex        =   0
      ToolTipText     =   ""
      Top             =   90
      Width           =   2535
   End
End
