         valor
