-- Layout 011 reads no municipalities nor account.
         null, null, null,
